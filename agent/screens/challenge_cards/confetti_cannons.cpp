/*
 * Draws both cannons on one canvas from the elapsed time alone; they move only when the caller
 * passes a new `t`.
 */
#include "agent/screens/challenge_cards/confetti_cannons.hpp"

#include "agent/kit/moments/confetti.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kCannonHeight = 0.42;  // of the view, where both cannons stand
}  // namespace

ui::View MVConfettiCannons::body(ui::Context&) const {
  const double ms = t * 1000;
  return ui::Canvas([ms](ui::GraphicsContext& g, ui::Size s) {
           if (!(ms >= 0)) return;
           // The two calls differ in the x of the origin and in the sign that mirrors the right
           // one; in a view 500 high both start at y = 210.
           MVConfetti::draw(MVConfetti::cannon(), ms, {0, kCannonHeight * s.height}, 1, g);
           MVConfetti::draw(MVConfetti::cannon(), ms, {s.width, kCannonHeight * s.height}, -1, g);
         })
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
