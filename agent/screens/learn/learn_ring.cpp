/*
 * Strokes a full circle and lays a trimmed arc over it, both 0.16 of the side wide.
 */
#include "agent/screens/learn/learn_ring.hpp"

#include <numbers>

#include "agent/kit/design/content/fractions.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/learn/internal/strokes.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

ui::View MVLearnRing::body(ui::Context&) const {
  // A stroke lies half outside its circle, so the circle is drawn w smaller: at side 50, w is 8
  // and the circle 42, with 4 more on each edge.
  const double w = 0.16 * side;
  const double done = clampedFraction(fraction);
  const ui::StrokeStyle arc = internal::strokeOf(w, ui::LineCap::round);
  return ui::ZStack({ui::stroke(ui::Circle(), MVColor::line, internal::strokeOf(w))
                         .accessibilityIdentifier("ring-track"),
                     ui::stroke(ui::Circle().trim(0, done), MVColor::brand, arc)
                         .rotationEffect(-std::numbers::pi / 2)
                         .accessibilityIdentifier("ring-arc")})
      .frame(side - w, side - w)
      .frame(side, side)
      .accessibilityHidden();
}

}  // namespace MarvaneLearn
