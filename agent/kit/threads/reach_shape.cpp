/*
 * Grows a rectangle by the reach on each side and wraps the result as a shape.
 */
#include "agent/kit/threads/reach_shape.hpp"

#include <cmath>

namespace MarvaneDesign {

namespace {

double finiteReach(double length) { return std::isfinite(length) ? length : 0; }

}  // namespace

ui::Rect MVReachShape::reach(const ui::Rect& r) const {
  const double up = finiteReach(top);
  const double down = finiteReach(bottom);
  const double side = finiteReach(horizontal);
  // With top 1, bottom 7 and horizontal 1, a 24 by 24 square at 0, 0 becomes 26 by 32 at -1, -1.
  return {r.x - side, r.y - up, r.width + 2 * side, up + r.height + down};
}

ui::Shape MVReachShape::shape() const {
  // A copy, so the shape may outlive this value.
  const MVReachShape grown = *this;
  return ui::PathShape("reach", [grown](const ui::Rect& r) {
    ui::Path path;
    path.addRect(grown.reach(r));
    return path;
  });
}

}  // namespace MarvaneDesign
