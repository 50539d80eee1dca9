#pragma once

// One action of the message action card: its symbol and words across the card (in the danger
// colour for a destructive action, faded when dimmed; a dimmed row still acts), and an optional
// second press target at the end, always in the danger colour.
//
//   MVChatActionRowView{.row = {.id = "copy", .systemImage = "doc.on.doc", .label = "Copy",
//                               .action = copy}}

#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatActionRowView {
  MVChatActionRow row;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
