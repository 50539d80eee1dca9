#pragma once

// One row of the message menu's action list: a symbol and the title on one line, cut in the
// middle, as a button that runs the item's action. Destructive rows take the warning ink,
// dimmed rows draw faint and still work.
//
//   MVWideMessageMenuRow{.item = reply, .lit = spot == 0}

#include "agent/screens/chat_feed/message_menu_item.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideMessageMenuRow {
  MVWideMessageMenuItem item{};
  bool lit = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed
