#pragma once

// The kit's hand-timed motion is computed from elapsed milliseconds, so that a moment can be
// frozen, skipped or shown at its end. Two small readers carry it:
//
//   MVEase{0.2, 0.8, 0.3, 1}.value(0.5)          // a cubic Bézier timing curve at a progress
//   MVStageUpMotion::keys(track, 100)            // a key list read with a half-cosine blend
//
// Both are pure, allocate nothing and never fail; callers may run them dozens of times a frame.

#include <span>

namespace MarvaneDesign {

// The cubic Bézier timing curve from (0, 0) to (1, 1) through (x1, y1) and (x2, y2), as a CSS
// cubic-bezier. The y values may leave 0…1 (overshooting curves); the x values stay within it.
struct MVEase {
  double x1 = 0;
  double y1 = 0;
  double x2 = 1;
  double y2 = 1;

  // The eased value at a linear progress: exactly 0 at or below 0 and 1 at or above 1;
  // between, the curve's y where its x meets the progress (found by Newton steps from the
  // progress, then by bisection), not clamped. A progress that is not a number gives 0.
  double value(double at) const;
};

// One key of a key list: a time in milliseconds and the value there.
struct MVKey {
  double time = 0;
  double value = 0;
};
using MVKeyList = std::span<const MVKey>;

namespace MVStageUpMotion {

// The value of a key list (times ascending) at `t`: 0 for an empty list, the first value at or
// before the first key, the last after the last key, and between two keys a half-cosine blend
// that leaves the first and reaches the second with zero slope. Two keys of one time jump to
// the second just after it.
double keys(MVKeyList list, double t);

}  // namespace MVStageUpMotion

}  // namespace MarvaneDesign
