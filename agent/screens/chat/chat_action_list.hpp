#pragma once

// The action card's main page under its quick row: the message's actions as rows and, when
// the message takes reactions (also none yet), a divider and the reaction summary. It fades
// out within the first third of the grid's opening (`p`) and stops taking presses at half.
//
//   MVChatActionList{.rows = rows, .reactions = reactions, .p = expand, .words = words,
//                    .onShowReactors = showReactors}

#include <functional>
#include <optional>
#include <vector>

#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatActionList {
  std::vector<MVChatActionRow> rows{};
  std::optional<MVChatReactions> reactions{};
  double p = 0;
  MVChatCardWords words{};
  std::function<void()> onShowReactors{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
