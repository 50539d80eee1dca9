/*
 * Strokes a two-part tick whose length follows drawn. points does the geometry from a fraction and
 * a width alone, and body joins its result into one round-capped white path on a canvas hidden
 * from accessibility.
 */
#include "agent/screens/challenge_cards/join_tick.hpp"

#include <algorithm>
#include <cmath>

#include "agent/ui/canvas.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneChallengeCards {

namespace {

constexpr double kJoinTickLine = 3;

ui::Point tickAlong(ui::Point from, ui::Point to, double f) {
  return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
}

}  // namespace

std::vector<ui::Point> MVJoinTick::points(double drawn, double w) {
  // Written as negations so that a NaN in either argument also yields no points.
  if (!(drawn > 0) || !(w > 0) || !std::isfinite(w)) return {};
  const double f = std::min(drawn, 1.0);
  const ui::Point a{0.16 * w, 0.53 * w}, b{0.41 * w, 0.76 * w}, c{0.85 * w, 0.27 * w};
  const double ab = std::hypot(b.x - a.x, b.y - a.y);
  const double bc = std::hypot(c.x - b.x, c.y - b.y);
  // Progress is measured along the whole length, so the pen keeps one speed round the corner. At f
  // = 0.5 and w = 100, d is about 49.9: past ab (34.0), hence some 24% along the second stroke.
  const double d = f * (ab + bc);
  if (d <= ab) return {a, tickAlong(a, b, d / ab)};
  return {a, b, tickAlong(b, c, (d - ab) / bc)};
}

ui::View MVJoinTick::body(ui::Context&) const {
  return ui::Canvas([drawn = drawn](ui::GraphicsContext& ctx, ui::Size size) {
           const auto pts = points(drawn, size.width);
           if (pts.empty()) return;
           ui::Path p;
           p.moveTo(pts[0]);
           for (std::size_t i = 1; i < pts.size(); ++i) p.lineTo(pts[i]);
           ctx.stroke(p, ui::Color::white(),
                      {.lineWidth = kJoinTickLine,
                       .lineCap = ui::LineCap::round,
                       .lineJoin = ui::LineJoin::round,
                       .miterLimit = 10,
                       .dash = {}});
         })
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
