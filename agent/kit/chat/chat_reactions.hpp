#pragma once

// A message's reactions, the row of chips that shows them under a bubble, and what a chat
// bubble hands the views inside it:
//
//   MVChatChips{.reactions = {{"🙏", 9, false}, {"❤️", 4, true}}}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVChatBubble {
struct Reaction {
  std::string emoji;
  std::int64_t count = 0;
  bool mine = false;  // the user's own reaction is this emoji
  friend bool operator==(const Reaction&, const Reaction&) = default;
};
}  // namespace MVChatBubble

// The enclosing chat bubble's identity, for the views inside it; absent outside a bubble.
struct MVChatBubbleActions {
  std::string id;
  // Opens the message's menu, on the interface thread; none: the message has no menu.
  std::function<void()> onOpen{};
};
struct mvChatBubbleActions {
  using Value = std::optional<MVChatBubbleActions>;
  static Value defaultValue() { return std::nullopt; }
};

// The reaction chips under a bubble: emoji and count in a capsule, the user's own lit.
struct MVChatChips {
  std::vector<MVChatBubble::Reaction> reactions;
  bool onAccent = false;  // the bubble is the accent-coloured one of the user
  std::function<void(std::string)> onTap{};
  std::function<void()> onHold{};
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
