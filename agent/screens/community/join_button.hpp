#pragma once

// The pill that joins a community or shows it joined: outlined in the brand colour with a plus
// before joining, filled with a check after. Three sizes (in a row, in a header, in a bar); its
// clickable area is at least 44 points high whatever the pill's height. While `busy` it shows
// progress in place of its label and takes no clicks.
//
//   MVJoinButton{.joined = member, .join = "Join", .joinedLabel = "Joined",
//                .size = MVJoinButton::Size::row, .busy = asking, .action = toggle}

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/threads/thread_type.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVJoinButton {
  enum class Size { row, header, bar };
  struct Metrics {
    double height, leading, trailing, vertical, spacing, glyph;
    MarvaneDesign::MVThreadType role;
    friend bool operator==(const Metrics&, const Metrics&) = default;
  };
  static Metrics metrics(Size size);

  bool joined = false;
  std::string join;
  std::string joinedLabel;
  Size size = Size::row;
  bool busy = false;
  std::optional<std::string> accessibility{};  // none: the title shown
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
