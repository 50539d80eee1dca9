/*
 * Collects the scrim and the card in a list that stays empty while no item is set, and overlays
 * the stack on the view either way. The stack therefore outlives its layers, which lets them fade
 * and scale as they come and go.
 */
#include "agent/screens/chat/chat_dialog_presenter.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/threads/side_swipe.hpp"
#include "agent/ui/default_actions.hpp"

namespace MarvaneChat {

ui::View mvChatDialog(ui::View view, MVChatDialogShown shown) {
  std::vector<ui::View> layers;
  if (shown.id && shown.card) {
    const auto clear = shown.clear;
    // The scrim's tap and the escape action share this, and it tolerates a missing clear.
    const auto run = [clear] {
      if (clear) clear();
    };
    layers.push_back(ui::fill(ui::Rectangle(), MarvaneDesign::MVChatColor::scrim)
                         .contentShape(ui::Rectangle())
                         .onTapGesture(run)
                         .accessibilityHidden()
                         .transition(ui::Transition::opacity()));
    layers.push_back(
        shown.card()
            .modifier(ui::accessibilityEscapeAction(run))
            .transition(ui::Transition::scaled(0.9).combined(ui::Transition::opacity())));
  }
  const bool active = shown.id.has_value();
  // The suffix tells an item with an empty id ("+") from no item at all ("-").
  const ui::View presenter =
      ui::ZStack(ui::Alignment::center(), std::move(layers))
          .animation(ui::Animation::easeOut(0.2),
                     shown.id.value_or(std::string()) + (active ? "+" : "-"));
  return view.overlay(MarvaneDesign::mvSideSwipeHold(presenter, active), ui::Alignment::center());
}

}  // namespace MarvaneChat
