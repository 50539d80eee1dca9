#pragma once

// The action card's full emoji grid, in the place of its action list: seven 36-point columns
// built lazily as they scroll into view, each row fading and rising in after the one above it
// as the grid opens (`p`, the card's progress from closed to open), with soft fades at an edge
// where more emoji lie beyond. It scrolls and takes presses only from half open on.
//
//   MVChatEmojiPicker{.emojis = all, .p = expand, .onReact = react}

#include <functional>
#include <string>
#include <vector>

#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatEmojiPicker {
  MVChatEmojiList emojis{};
  double p = 0;
  std::function<void(std::string)> onReact{};

  ui::View body(ui::Context& ctx) const;

  static constexpr int kColumns = 7;
};

}  // namespace MarvaneChat
