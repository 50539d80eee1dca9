#pragma once

// The foot of the action card's main page: the message's reactions as up to three chips of
// faces (as many as fit on the line), or "No reactions", and a chevron; a press shows who
// reacted. Read out as the reactions counted ("3 reactions. Show who reacted").
//
//   MVChatReactionSummary{.reactions = reactions, .words = ChatWords::cardWords(table),
//                         .onTap = showReactors}

#include <functional>
#include <vector>

#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatReactionSummary {
  MVChatReactions reactions{};
  MVChatCardWords words{};
  std::function<void()> onTap{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
