#pragma once

// Who wrote a thread or reply, and where and when: the alias mark, the alias (or a phrase
// holding it, the alias in it emphasised), the author tag and the details. It keeps to one
// line when it fits, else moves the details under the name; `truncates` keeps it to one line
// whatever the room, the details giving way before the name. Read as one element.
//
//   MVThreadByline{.alias = "Quiet Cedar", .details = {"Sleep", "2 h"}}
//   MVThreadByline{.alias = "Quiet Cedar", .phrase = "Reply to Quiet Cedar",
//                  .mark = MVAliasMark::Size::post, .style = MVThreadByline::Style::post}

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/alias_mark.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVThreadByline {
  // The pair of roles the name and the details are set in.
  enum class Style { standard, post };

  std::optional<std::string> alias{};
  std::optional<std::string> phrase{};
  std::optional<std::string> author{};
  std::vector<std::string> details{};  // entries of white space and line breaks only are left out
  MVAliasMark::Size mark = MVAliasMark::Size::small;
  Style style = Style::standard;
  bool truncates = false;

  // The details kept: each with something besides white space, unchanged and in order.
  static std::vector<std::string> keptDetails(const std::vector<std::string>& details);
  // The details as one text: the entries apart by a figure space, a dot and an en space,
  // after a dot and an en space when `afterName`.
  enum class Joined : bool { alone, afterName };
  static std::string joinedDetails(const std::vector<std::string>& kept, Joined joined);
  // The phrase (else the alias), the author and each detail, apart by ", ".
  std::string spokenLabel() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
