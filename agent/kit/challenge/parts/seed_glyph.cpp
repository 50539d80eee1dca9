/*
 * Draws the seed on a canvas, scaling grid coordinates by one unit length; a size that is not
 * finite and positive gives an empty frame of 0.
 */
#include "agent/kit/challenge/parts/seed_glyph.hpp"

#include <cmath>

#include "agent/kit/design/tokens/stone_colors.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kSeedGrid = 24;
constexpr double kSeedShootWidth = 2.4;

// At size 48 the unit is 2, so the body is 28 by 18.4. Painting order matters: the shine and the
// foot of the shoot lie over the body.
void drawSeed(ui::GraphicsContext& ctx, double u) {
  ui::Path body;
  body.addEllipse({5 * u, 12.4 * u, 14 * u, 9.2 * u});
  ctx.fill(body, MVStoneColor::seedBody);
  ui::Path shine;
  shine.addEllipse({7.2 * u, 14.4 * u, 5.2 * u, 2.8 * u});
  ctx.fill(shine, MVStoneColor::seedShine);
  ui::Path shoot;
  shoot.moveTo({12.6 * u, 13 * u});
  shoot.cubicTo({12.6 * u, 10.4 * u}, {14 * u, 8.5 * u}, {16.5 * u, 7.9 * u});
  ctx.stroke(shoot, MVStoneColor::seedShoot,
             {.lineWidth = kSeedShootWidth * u, .lineCap = ui::LineCap::round, .dash = {}});
}

}  // namespace

ui::View MVSeedGlyph::body(ui::Context&) const {
  const double side = std::isfinite(size) && size > 0 ? size : 0;
  return ui::Canvas([side](ui::GraphicsContext& ctx, ui::Size) {
           if (side > 0) drawSeed(ctx, side / kSeedGrid);
         })
      .frame(side, side)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
