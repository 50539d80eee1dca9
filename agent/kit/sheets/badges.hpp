#pragma once

// Marks for something unread or waiting: a symbol with a dot or a number badge on its
// top-trailing corner, and a number alone on an alert capsule. Both show at most "99+".
//
//   MVBadgedGlyph{.systemName = "bell", .dot = hasNews, .count = unread}
//   MVCountPill{.count = 7, .label = "7 unread"}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneDesign {

struct MVBadgedGlyph {
  std::string systemName;
  bool dot = false;            // a dot when there is no count
  std::optional<int> count{};  // absent or below 1: none

  // The badge's digits: the number up to 99, "99+" above.
  static std::string badgeText(int count);

  ui::View body(ui::Context& ctx) const;
};

struct MVCountPill {
  int count = 0;                       // below 1: nothing drawn
  std::optional<std::string> label{};  // what is read; the text shown when absent

  // Nothing below 1, the number for the reader's locale up to 99, "99+" above.
  static std::string shownText(int count, const platform::text::Formatters& formatters,
                               std::string_view locale);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
