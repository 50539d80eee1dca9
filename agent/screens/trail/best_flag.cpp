/*
 * Draws a pole and a waving cloth in a 32 by 40 design space scaled by the canvas's width, and
 * flips the finished canvas when the flag must point left.
 */
#include "agent/screens/trail/best_flag.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {
constexpr double kFlagWidth = 32;
constexpr double kFlagHeight = 40;
}  // namespace

void MVBestFlag::draw(ui::GraphicsContext& ctx, double width) {
  const double s = width / kFlagWidth;
  // Maps design points to the canvas: at width 64, s is 2 and (16, 39) lands on (32, 78). Line
  // widths take the same factor.
  const auto at = [s](double x, double y) { return ui::Point{x * s, y * s}; };
  ui::Path pole;
  pole.moveTo(at(16, 39));
  pole.lineTo(at(16, 5));
  ctx.stroke(pole, MVColor::text2,
             {.lineWidth = 2.6 * s, .lineCap = ui::LineCap::round, .dash = {}});
  ui::Path cloth;
  cloth.moveTo(at(16, 5.6));
  cloth.cubicTo(at(20.2, 3.2), at(23.6, 7.7), at(30.6, 5.6));
  cloth.lineTo(at(30.6, 15.6));
  cloth.cubicTo(at(23.6, 17.7), at(20.2, 13.2), at(16, 15.6));
  cloth.close();
  // Filled after the pole, the cloth covers its upper part; the outline comes last to stay whole.
  ctx.fill(cloth, MVPalette::sun);
  ctx.stroke(cloth, MVPalette::sunDeep,
             {.lineWidth = 2 * s, .lineJoin = ui::LineJoin::round, .dash = {}});
}

ui::View MVBestFlag::body(ui::Context&) const {
  // The pole stands at x 16, half the width, so the flip leaves its foot in place.
  return ui::Canvas([](ui::GraphicsContext& ctx, ui::Size size) { draw(ctx, size.width); })
      .frame(kFlagWidth, kFlagHeight)
      .scaleEffect(pointsLeft ? -1 : 1, 1)
      .accessibilityHidden();
}

}  // namespace MarvaneTrail
