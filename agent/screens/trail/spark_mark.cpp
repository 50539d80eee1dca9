/*
 * Draws a small star mark on a canvas, scaled to the shorter side and centred. The order of
 * painting matters: disc, then star, then outline, each over the last.
 */
#include "agent/screens/trail/spark_mark.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

void MVSparkMark::draw(ui::GraphicsContext& ctx, ui::Size size) {
  const double cx = size.width / 2, cy = size.height / 2;
  const double r = std::min(size.width, size.height) / 2;
  ui::Path disc;
  disc.addEllipse({cx - r, cy - r, 2 * r, 2 * r});
  ctx.fill(disc, MVPalette::sun.opacity(0.28));
  // The tips lie at 0.95 of the radius. The inner corners lie on the diagonals at 0.32 of it, and
  // 0.7071 turns that distance into equal x and y steps. At size 18, r is 9, outer 8.55 and k
  // about 2.04.
  const double outer = 0.95 * r, k = 0.7071 * (0.32 * r);
  ui::Path star;
  star.moveTo({cx, cy - outer});
  star.lineTo({cx + k, cy - k});
  star.lineTo({cx + outer, cy});
  star.lineTo({cx + k, cy + k});
  star.lineTo({cx, cy + outer});
  star.lineTo({cx - k, cy + k});
  star.lineTo({cx - outer, cy});
  star.lineTo({cx - k, cy - k});
  star.close();
  ctx.fill(star, MVPalette::sun);
  ctx.stroke(star, MVPalette::sunDeep, {.lineWidth = 1.2, .dash = {}});
}

ui::View MVSparkMark::body(ui::Context&) const {
  return ui::Canvas([](ui::GraphicsContext& ctx, ui::Size s) { draw(ctx, s); })
      .frame(size, size)
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace MarvaneTrail
