/*
 * Draws a progress ring around a piece of content, over a soft glow that can be scaled on its own.
 * Everything is sized from the smaller side of the space the geometry reader reports, and layered
 * from the glow up through the grey track and the brand arc to the content. Fraction and scale are
 * cleaned of non-finite values before they reach any drawing.
 */
#include "agent/screens/challenge_page/wide_breath_ring.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/image_view.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kBreathLine = 6;
// The glow's share of the ring's side: a ring of 200 gets a glow 158 wide, with its gradient
// ending at the rim, 79 from the centre.
constexpr double kBreathInner = 0.79;

// The scale is applied after the frame, as a drawing effect, so a growing glow doesn't move the
// ring or the content.
ui::View breathGlow(double inner, double scale) {
  return ui::fill(ui::Circle(), ui::RadialGradient{.stops = {{MVColor::brand.opacity(0.26), 0},
                                                             {MVColor::brand.opacity(0.05), 1}},
                                                   .startRadius = 0,
                                                   .endRadius = 0.5 * inner})
      .frame(inner, inner)
      .scaleEffect(scale, scale);
}

}  // namespace

// Clamps to 0 to 1, so 1.4 becomes a full ring. NaN and both infinities give 0, which means that
// positive infinity draws an empty ring and not a full one.
double ringFraction(double fraction) {
  return std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0;
}

ui::View MVWideBreathRing::body(ui::Context&) const {
  const double drawn = ringFraction(fraction);
  const double glowScale = std::isfinite(scale) ? scale : 1;
  // The animation is keyed by the fraction before clamping. NaN is replaced because it never
  // equals itself and would look like a change at every comparison.
  const double keyed = std::isfinite(fraction) ? fraction : 0;
  // Copied out so that the reader's closure holds the content itself and not a pointer to this
  // view.
  const ui::View middle = content;
  return ui::GeometryReader([drawn, glowScale, keyed, middle](const ui::GeometryProxy& g) {
           // The floor of 0 keeps a negative size out of the frames below.
           const double side = std::max(0.0, std::min(g.size.width, g.size.height));
           // At 0 there is no arc at all, since the round caps could still leave a dot on a
           // zero-length line. The quarter turn back moves the start from three o'clock to the
           // top, and the padding of half the line, 3, keeps the stroke inside the square and on
           // the same circle as the track.
           ui::View arc =
               drawn > 0
                   ? ui::stroke(
                         ui::Circle().trim(0, drawn), MVColor::brand,
                         {.lineWidth = kBreathLine, .lineCap = ui::LineCap::round, .dash = {}})
                         .rotationEffect(-std::numbers::pi / 2)
                         .padding(kBreathLine / 2)
                   : ui::EmptyView();
           return ui::ZStack({breathGlow(kBreathInner * side, glowScale),
                              ui::stroke(ui::Circle(), MVColor::lineSoft,
                                         {.lineWidth = kBreathLine, .dash = {}})
                                  .padding(kBreathLine / 2),
                              arc.animation(ui::Animation::linear(1), keyed), middle})
               .frame(side, side)
               .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
         })
      .modifier(ui::aspectRatio(1, ui::ContentMode::fit));
}

}  // namespace MarvaneChallengePage
