#include "agent/ui/backends/internal/cairo_ink.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

namespace ui::backends::internal {

// The rectangle around `r` once mapped by `t`.
Rect mappedBounds(const Transform& t, const Rect& r) {
  const Point c[] = {t.apply({r.x, r.y}), t.apply({r.maxX(), r.y}), t.apply({r.x, r.maxY()}),
                     t.apply({r.maxX(), r.maxY()})};
  double x0 = c[0].x, y0 = c[0].y, x1 = x0, y1 = y0;
  for (const Point& p : c) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool intersects(const Rect& a, const Rect& b) {
  return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

// Where an item may put ink, in points, generously: text and symbols reach past their
// boxes by their glyphs' overhangs.
Rect inkBounds(const DisplayItem& item) {
  return std::visit(
      [&](const auto& c) -> Rect {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, FillItem>) {
          return mappedBounds(item.transform, c.path.bounds().insetBy(-1, -1));
        } else if constexpr (std::is_same_v<T, StrokeItem>) {
          const double w = c.style.lineWidth * std::max(1.0, c.style.miterLimit / 2) + 1;
          return mappedBounds(item.transform, c.path.bounds().insetBy(-w, -w));
        } else if constexpr (std::is_same_v<T, TextItem>) {
          double width = c.width, height = 0;
          for (const auto& line : c.lines) {
            width = std::max(width, line.width);
            height = std::max(height, line.baseline);
          }
          const double m = 2 * c.font.size + std::abs(c.styling.tracking) * 4;
          return mappedBounds(item.transform, {c.origin.x - m, c.origin.y - m, width + 2 * m,
                                               height + 2 * m + c.styling.lineSpacing});
        } else if constexpr (std::is_same_v<T, SymbolItem>) {
          const double m = std::max(c.rect.width, c.rect.height) / 2 + 1;
          return mappedBounds(item.transform, c.rect.insetBy(-m, -m));
        } else if constexpr (std::is_same_v<T, ImageItem>) {
          return mappedBounds(item.transform, c.rect.insetBy(-1, -1));
        } else if constexpr (std::is_same_v<T, SpriteItem>) {
          return mappedBounds(item.transform, c.bounds.insetBy(-1, -1));
        } else {
          return Rect{};
        }
      },
      item.content);
}

// Items whose bounds are not finite numbers (an unlimited frame, a view scaled by an
// infinity) cannot be drawn, and are left out before their bounds reach pixel arithmetic.
bool finite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
         std::isfinite(r.height);
}

// Where a rectangle of points lands under a projective map: the box of its corners' images,
// or a box past any canvas when a corner goes behind the eye.
Rect projectedBounds(const ProjectiveTransform& map, const Rect& r) {
  constexpr double kFar = std::numeric_limits<double>::infinity();
  double x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
  for (const Point corner :
       {r.origin(), Point{r.maxX(), r.y}, Point{r.x, r.maxY()}, Point{r.maxX(), r.maxY()}}) {
    const auto p = map.apply(corner);
    if (!p || !std::isfinite(p->x) || !std::isfinite(p->y)) return {-1e7, -1e7, 2e7, 2e7};
    x0 = std::min(x0, p->x);
    y0 = std::min(y0, p->y);
    x1 = std::max(x1, p->x);
    y1 = std::max(y1, p->y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

double groupSpread(const BeginGroup& g) {
  double spread = 0;
  if (g.shadow) spread = 3 * g.shadow->radius + std::abs(g.shadow->x) + std::abs(g.shadow->y);
  spread += 3 * std::max(0.0, g.blur);  // a blur spreads the group's own pixels
  return std::isfinite(spread) ? spread : 0;
}

}  // namespace ui::backends::internal
