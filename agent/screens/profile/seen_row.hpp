#pragma once

// A row of the me page's lists: a symbol, a title and an optional second line, the caller's
// view at the trailing edge, and a divider along the bottom when asked. With `onTap` the whole
// row is one button that ticks as it is pressed.
//
//   MVSeenRow{.systemImage = "eye", .title = "Who saw your flame", .line = "3 today",
//             .divider = true, .onTap = open, .trail = chevron}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVSeenRow {
  std::string systemImage{};
  std::string title{};
  std::optional<std::string> line{};
  bool divider = false;
  std::function<void()> onTap{};  // empty: the row does nothing when tapped
  ui::View trail{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
