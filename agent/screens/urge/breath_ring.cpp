/*
 * Draws the breathing figure as a square fitted to the space on offer: the body measures that
 * space, takes its shorter side and stacks the scaled discs and ring under the caller's content.
 */
#include "agent/screens/urge/breath_ring.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/controls/moon_ring.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

// A share of the side, taken off at each edge: with a side of 200 the inset is 24 and the inner
// disc is 152 across.
constexpr double kBreathInnerInset = 0.12;
constexpr double kBreathRingStroke = 2.2;

ui::View breathDiscs(double side, double fraction, double scale) {
  return ui::ZStack({ui::fill(ui::Circle(), MVColor::night900)
                         .frame(side, side)
                         .accessibilityIdentifier("breath.outer"),
                     ui::fill(ui::Circle(), MVColor::night800)
                         .padding(kBreathInnerInset * side)
                         .frame(side, side)
                         .accessibilityIdentifier("breath.inner"),
                     ui::View(MVMoonRing{.fraction = fraction, .stroke = kBreathRingStroke})
                         .frame(side, side)})
      .scaleEffect(scale, scale)
      .accessibilityHidden();
}

}  // namespace

ui::View MVBreathRing::body(ui::Context&) const {
  // A NaN or infinite scale becomes 1 before it can reach the drawing; the fraction is passed to
  // the ring as it came.
  const double s = std::isfinite(scale) ? scale : 1;
  const double f = fraction;
  const ui::View middle = content;
  return ui::GeometryReader([f, s, middle](const ui::GeometryProxy& proxy) {
    // An offer of 320 by 200 gives a side of 200, and a negative one gives 0.
    const double side = std::max(0.0, std::min(proxy.size.width, proxy.size.height));
    return ui::ZStack({breathDiscs(side, f, s), middle})
        .frame(side, side)
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
  });
}

}  // namespace MarvaneUrge
