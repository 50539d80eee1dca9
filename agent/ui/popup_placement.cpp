/*
 * Finds the rectangle for a popup from its size, the point or frame it belongs to and the visible
 * area. Each placing function first picks a side by testing for room, then passes both axes
 * through keptInside, which has the last word on the position. The size comes back unchanged, even
 * when it is too large to fit.
 */
#include "agent/ui/popup_placement.hpp"

#include <algorithm>

namespace ui {

namespace {

// `start` moved so that [start, start + length) lies inside [low, high); at `low` when
// the span is too long to fit.
double keptInside(double start, double length, double low, double high) {
  // The outer max decides when the limits conflict: a length of 120 in [0, 100) caps start at -20,
  // then max lifts it to 0, so the far end is what runs over.
  return std::max(low, std::min(start, high - length));
}

}  // namespace

Rect placeMenu(Point at, Size size, const Rect& visible) {
  const double x = at.x + size.width <= visible.maxX() ? at.x : at.x - size.width;
  const double y = at.y + size.height <= visible.maxY() ? at.y : at.y - size.height;
  return {keptInside(x, size.width, visible.x, visible.maxX()),
          keptInside(y, size.height, visible.y, visible.maxY()), size.width, size.height};
}

Rect placeBelow(const Rect& anchor, Size size, const Rect& visible, double gap) {
  const double below = anchor.maxY() + gap;
  // Above is taken only when it fits there; with room on neither side the popup stays below, and
  // keptInside may then push it up over the anchor.
  const double y = below + size.height <= visible.maxY() || anchor.y - gap - size.height < visible.y
                       ? below
                       : anchor.y - gap - size.height;
  return {keptInside(anchor.midX() - size.width / 2, size.width, visible.x, visible.maxX()),
          keptInside(y, size.height, visible.y, visible.maxY()), size.width, size.height};
}

Rect placeBeside(const Rect& target, Size size, const Rect& visible, double gap) {
  double x = target.maxX() + gap;
  if (x + size.width > visible.maxX()) {
    const double left = target.x - gap - size.width;
    // Right edges line up here: a target ending at 1000 and a width of 320 give x = 680.
    x = left >= visible.x ? left : target.maxX() - size.width;
  }
  return {keptInside(x, size.width, visible.x, visible.maxX()),
          keptInside(target.y, size.height, visible.y, visible.maxY()), size.width, size.height};
}

}  // namespace ui
