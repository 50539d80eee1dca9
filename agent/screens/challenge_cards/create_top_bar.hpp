#pragma once

// The bar at the top of the create flow: an optional title in the middle and the close button
// at the trailing end, over a backdrop of the page's colour the caller fades in as content
// scrolls under it. A desktop window has no area above its content, so the backdrop covers
// the bar itself.
//
//   MVCreateTopBar{.title = "New challenge", .closeLabel = "Close", .backdrop = 0.8,
//                  .onClose = close}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVCreateTopBar {
  std::optional<std::string> title{};
  std::string closeLabel{};
  double backdrop = 0;  // 0 none, 1 the page's colour in full
  std::function<void()> onClose{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
