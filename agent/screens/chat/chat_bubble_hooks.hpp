#pragma once

// What a bubble inside a chat with an action card does besides showing its message: it
// reports where it is to the chat's frame store, wears the wash when the card is open for it,
// and opens the card on a click or on a 0.4-second press that moves at most 10 points. All of
// it comes from the environment's mvChatBubbleActions; without one the bubble is left as it is,
// and without its onOpen it reports and washes but opens nothing.
//
//   ui::View(MVChatBubbleHooks{.content = bubble, .shape = outline, .outgoing = mine})

#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatBubbleHooks {
  ui::View content{};
  ui::Shape shape = ui::Rectangle();
  bool outgoing = false;

  ui::View body(ui::Context& ctx) const;
};

// A bubble's id and size, the report of a chat that places its bubbles itself.
struct MVChatRowSpot {
  std::string id{};
  ui::Size size{};
  friend bool operator==(const MVChatRowSpot&, const MVChatRowSpot&) = default;
};

}  // namespace MarvaneChat
