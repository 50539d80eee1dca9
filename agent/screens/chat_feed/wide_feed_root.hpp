#pragma once

// The root every hosted feed row is shown in: the row's content in the row's own coordinate
// space ("mv.feed.row", which the bubble chrome measures itself in), with its hover, the
// feed's environment snapshot, the desktop layout family and whether this is the sizer's
// measuring pass.
//
//   MVWideFeedRoot{.content = row, .environment = snapshot, .hover = MVChatRowHover::hovered()}

#include <optional>

#include "agent/kit/wide/wide_bubble_chrome.hpp"
#include "agent/screens/chat_feed/chat_feed_controller.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideFeedRoot {
  std::optional<ui::View> content;  // none for a cell that shows no row
  MVWideFeedEnvironment environment;
  bool measuring = false;  // the off-screen sizer's pass, not display
  MarvaneDesign::MVChatRowHover hover{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed
