/*
 * Turns window and screen rectangles into the corner where the panel should stand. target() picks
 * the window, visibleFrame() the screen area around it, and origin() combines the two and passes
 * its choice through clamped(). No state is kept between calls, so the same rectangles give the
 * same corner.
 */
#include "agent/services/guides/panel/guide_placement.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneGuides::GuidePlacement {

std::optional<ui::Rect> target(const std::vector<Window>& windows,
                               const std::set<std::int32_t>& pids) {
  for (const Window& w : windows) {
    if (pids.count(w.ownerPID) == 0 || w.layer != 0 || w.alpha <= 0.05) continue;
    if (w.bounds.width < minimumTarget.width || w.bounds.height < minimumTarget.height) continue;
    return w.bounds;
  }
  return std::nullopt;
}

std::optional<ui::Rect> target(const std::vector<Window>& windows, std::int32_t pid) {
  return target(windows, std::set<std::int32_t>{pid});
}

// In a space 900 high, a rectangle from 100 to 300 gets its top at 600; flipping that gives 100
// again.
ui::Rect flipped(const ui::Rect& rect, double screenHeight) {
  return {rect.minX(), screenHeight - rect.maxY(), rect.width, rect.height};
}

ui::Rect clamped(const ui::Rect& r, const ui::Rect& b) {
  // The upper limit is itself held at the minimum edge: for a width of 1200 in bounds from 0 to
  // 1000 it would be -200, and becomes 0.
  const double x = std::min(std::max(b.minX(), b.maxX() - r.width), std::max(r.minX(), b.minX()));
  const double y = std::min(std::max(b.minY(), b.maxY() - r.height), std::max(r.minY(), b.minY()));
  return {x, y, r.width, r.height};
}

ui::Point origin(const std::optional<ui::Rect>& target, bool rightToLeft, Controls controls,
                 ui::Size size, const ui::Rect& v) {
  const double m = margin, w = size.width, h = size.height;
  const double leftCorner = v.minX() + m, rightCorner = v.maxX() - m - w;
  double x = 0, y = 0;
  if (!target) {
    x = rightToLeft ? leftCorner : rightCorner;
    y = v.minY() + m;
  } else {
    const double right = target->maxX() + m, left = target->minX() - m - w;
    // Only the width is tested; a panel that would reach below the area is pushed up by clamped()
    // at the end.
    const bool rightFits = right + w <= v.maxX(), leftFits = left >= v.minX();
    if (rightFits || leftFits) {
      x = rightToLeft ? (leftFits ? left : right) : (rightFits ? right : left);
      y = target->minY();
    } else {
      // Away from the controls: the leading corner for trailing controls, else the trailing.
      const bool leadingCorner = controls == Controls::trailing;
      // Reading right to left swaps the sides: trailing controls give the left corner normally,
      // the right one when rightToLeft is set.
      const bool leftSide = leadingCorner != rightToLeft;
      x = leftSide ? leftCorner : rightCorner;
      y = v.maxY() - m - h;
    }
  }
  return clamped({x, y, w, h}, v).origin();
}

bool hasMoved(const ui::Rect& a, const ui::Rect& b) {
  return std::fabs(a.minX() - b.minX()) > 1 || std::fabs(a.minY() - b.minY()) > 1;
}

namespace {
double overlap(const ui::Rect& a, const ui::Rect& b) {
  const double w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
  const double h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
  // Both sides are tested before multiplying, since two negative ones would give a positive area
  // for rectangles that are apart.
  return w > 0 && h > 0 ? w * h : 0;
}
}  // namespace

ui::Rect visibleFrame(const std::vector<ScreenArea>& screens, const std::optional<ui::Rect>& near) {
  if (screens.empty()) return {0, 0, 1440, 900};
  if (near) {
    std::size_t best = 0;
    double most = overlap(screens[0].frame, *near);
    for (std::size_t i = 1; i < screens.size(); ++i) {
      const double area = overlap(screens[i].frame, *near);
      if (area > most) {
        most = area;
        best = i;
      }
    }
    if (most > 0) return screens[best].visible;
  }
  return screens[0].visible;
}

}  // namespace MarvaneGuides::GuidePlacement
