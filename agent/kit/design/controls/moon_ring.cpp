/*
 * Draws a circular track and a progress arc on the same path, both scaled from the smaller side of
 * the space offered, after bringing unusable input into range.
 */
#include "agent/kit/design/controls/moon_ring.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign {

double MVMoonRing::arcShare(double fraction) {
  // NaN is caught first because clamp would pass it through.
  return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

ui::View MVMoonRing::body(ui::Context&) const {
  const double share = arcShare(fraction);
  const double width = std::isfinite(stroke) && stroke > 0 ? stroke : 0;
  return ui::GeometryReader([share, width](const ui::GeometryProxy& proxy) {
           const double side = std::min(proxy.size.width, proxy.size.height);
           const double unit = side / 100;
           const ui::Shape ring = ui::Circle().inset((width * 0.5 + 0.5) * unit);
           ui::StrokeStyle track;
           track.lineWidth = width * unit;
           ui::StrokeStyle arc = track;
           arc.lineCap = ui::LineCap::round;
           // The quarter turn back moves the start from three o'clock to twelve. Zero opacity at
           // share 0 keeps the round cap from showing as a dot.
           return ui::ZStack({ui::stroke(ring, MVColor::night700, track)
                                  .accessibilityIdentifier("moon.track"),
                              ui::stroke(ring.trim(0, share), MVColor::moon, arc)
                                  .rotationEffect(-std::numbers::pi / 2)
                                  .opacity(share > 0 ? 1 : 0)
                                  .accessibilityIdentifier("moon.arc")})
               .frame(side, side)
               .frame(proxy.size.width, proxy.size.height);
         })
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
