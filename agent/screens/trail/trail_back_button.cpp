/*
 * Draws a button whose only content is an arrow glyph in a 52 × 48 frame, so the spoken `label` is
 * all that puts its purpose in words.
 */
#include "agent/screens/trail/trail_back_button.hpp"

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/trail/lip_press_shape.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

ui::View MVTrailBackButton::body(ui::Context&) const {
  // `up` picks the glyph alone and has no effect on `action`.
  const ui::View arrow =
      ui::View(MVChallengeGlyph{up ? MVChallengeIcon::arrowUp : MVChallengeIcon::arrowDown, 24, 2.8,
                                MVColor::onBrand})
          .frame(52, 48);
  return ui::Button(arrow, action)
      .buttonStyle(LipPressShape{
          .shape = ui::Capsule(), .face = MVPalette::brand, .lip = MVPalette::brand700, .depth = 4})
      .accessibilityLabel(label);
}

}  // namespace MarvaneTrail
