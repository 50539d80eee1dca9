#pragma once

// The message menu's action list: its rows in a card 236 points wide, a divider before each
// row that starts a group (never before the first). The lit row is the caller's; the list
// reports the pointer entering a row, and leaving the lit one.
//
//   MVWideMessageMenuList{.items = items, .lit = 2, .onLight = light}

#include <functional>
#include <optional>
#include <vector>

#include "agent/screens/chat_feed/message_menu_item.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideMessageMenuList {
  std::vector<MVWideMessageMenuItem> items{};
  std::optional<int> lit{};
  std::function<void(std::optional<int>)> onLight{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed
