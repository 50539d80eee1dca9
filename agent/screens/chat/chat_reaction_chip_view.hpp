#pragma once

// One chip of the action card's reaction summary: up to three overlapping faces of who
// reacted, "+N" for the reactions without a face, and the emoji, on a 26-point pill.
//
//   MVChatReactionChipView{.chip = chips[0]}

#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatReactionChipView {
  MVChatReactionChip chip;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
