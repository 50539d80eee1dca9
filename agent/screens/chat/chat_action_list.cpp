/*
 * Stacks the action rows and the optional reaction summary into one column, then applies a single
 * fade to all of it, so p drives them together. Row ids give each row its identity; the summary's
 * press is passed straight up.
 */
#include "agent/screens/chat/chat_action_list.hpp"

#include "agent/screens/chat/chat_action_row_view.hpp"
#include "agent/screens/chat/chat_card_motion.hpp"
#include "agent/screens/chat/chat_hairline.hpp"
#include "agent/screens/chat/chat_reaction_summary.hpp"

namespace MarvaneChat {

ui::View MVChatActionList::body(ui::Context&) const {
  std::vector<ui::View> items;
  for (const auto& row : rows) items.push_back(ui::View(MVChatActionRowView{row}).id(row.id));
  if (reactions) {
    items.push_back(ui::View(MVChatHairline{}));
    items.push_back(ui::View(
        MVChatReactionSummary{.reactions = *reactions, .words = words, .onTap = onShowReactors}));
  }
  return chatMotion(
      ui::VStack({.spacing = 0}, std::move(items)).padding(ui::EdgeInsets{4, 0, 4, 0}),
      MVChatMotionRules::listFade(p));
}

}  // namespace MarvaneChat
