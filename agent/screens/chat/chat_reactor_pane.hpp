#pragma once

// The action card's page of who reacted: a way back that counts the reactions, then every
// person who reacted, once, with the emoji of the highest-ranked group that holds them; built
// lazily as the list scrolls. It scrolls only while it is the page in front (`interactive`).
//
//   MVChatReactorPane{.reactions = reactions, .interactive = onReactors, .words = words,
//                     .onBack = back}

#include <functional>
#include <vector>

#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatReactorPane {
  MVChatReactions reactions{};
  bool interactive = false;
  MVChatCardWords words{};
  std::function<void()> onBack{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
