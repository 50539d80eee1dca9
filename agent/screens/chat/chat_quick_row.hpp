#pragma once

// The action card's row of quick reactions: the caller's emoji spread over the width, each a
// press that reacts with it, and at the end the toggle that opens the full emoji grid (its
// chevron turned half round while the grid is open).
//
//   MVChatQuickRow{.quick = {"👍", "❤️", "😂"}, .expanded = open, .words = words,
//                  .onReact = react, .onToggle = toggle}

#include <functional>
#include <string>
#include <vector>

#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatQuickRow {
  std::vector<std::string> quick{};
  bool expanded = false;  // the emoji grid is open
  MVChatCardWords words{};
  std::function<void(std::string)> onReact{};
  std::function<void()> onToggle{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
