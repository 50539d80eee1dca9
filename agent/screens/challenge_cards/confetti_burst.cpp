/*
 * Draws the burst from the elapsed time alone and keeps no clock, so it moves only when the caller
 * passes a new `t`.
 */
#include "agent/screens/challenge_cards/confetti_burst.hpp"

#include "agent/kit/moments/confetti.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

ui::View MVConfettiBurst::body(ui::Context&) const {
  const double ms = t * 1000;
  const ui::UnitPoint at = origin;
  return ui::Canvas([ms, at](ui::GraphicsContext& g, ui::Size s) {
           // Written as a negation so that NaN is turned away too.
           if (!(ms >= 0)) return;
           MVConfetti::draw(MVConfetti::burst(), ms, {s.width * at.x, s.height * at.y}, 1, g);
         })
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
