/*
 * Lays a tint behind a button's label and fades it in and out with the pressed flag.
 */
#include "agent/screens/challenge_cards/sunk_press.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

ui::View MVSunkPress::operator()(const ui::ButtonConfiguration& configuration) const {
  const bool pressed = configuration.isPressed;
  // The tint is present at opacity 0 when idle, so a press only changes its opacity; the
  // rectangular content shape lets gaps in the row take presses too.
  return configuration.label.background(ui::View(MVColor::well.opacity(pressed ? 1 : 0)))
      .contentShape(ui::Rectangle())
      .animation(ui::Animation::easeOut(0.12), pressed);
}

}  // namespace MarvaneChallengeCards
