#pragma once

// A message's reactions, the wrapping run of chips that shows them under a bubble, and what
// a chat bubble hands the views inside it:
//
//   MVChatChips{.reactions = {{"🙏", 9, false}, {"❤️", 4, true}},
//               .onTap = toggle,     // told the chip's emoji
//               .onHold = openCard}  // a 0.4-s press on any chip

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/chat/bubble_frames.hpp"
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
  // The chat's frame store, shared with its presenter; none: the bubble reports nothing.
  std::shared_ptr<MVChatBubbleFrames> frames{};
  // Opens the message's menu, on the interface thread; none: the message has no menu.
  std::function<void()> onOpen{};
};
struct mvChatBubbleActions {
  using Value = std::optional<MVChatBubbleActions>;
  static Value defaultValue() { return std::nullopt; }
};

// The reaction chips under a bubble: emoji and count in a capsule, the user's own lit and
// ringed, in a flow that wraps. A tap hands the chip's emoji to onTap; a long press runs
// onHold, and the tap that a press ending a long press may bring is swallowed.
struct MVChatChips {
  std::vector<MVChatBubble::Reaction> reactions;
  bool onAccent = false;  // the chips sit on the user's accent-coloured bubble
  std::function<void(std::string)> onTap{};
  std::function<void()> onHold{};
  ui::View body(ui::Context& ctx) const;
};

// The colours of one chip: by the first of onAccent, mine and neither that holds. The border
// is drawn only round the user's own reaction.
struct MVChatChipColors {
  ui::Color fill;
  ui::Color count;
  std::optional<ui::Color> border;
};
MVChatChipColors mvChatChipColors(const MVChatBubble::Reaction& reaction, bool onAccent);

}  // namespace MarvaneDesign
