#pragma once

// The little arithmetic the story models share: a fraction kept within 0…1 (a number that is
// none reads 0, so that a broken time never reaches a frame), a straight blend, and a cubic
// ease read at a progress.

#include <algorithm>
#include <cmath>

#include "agent/kit/moments/ease.hpp"

namespace MarvaneStories::internal {

inline double clamp01(double x) {
  if (std::isnan(x)) return 0;
  return std::clamp(x, 0.0, 1.0);
}

// Exactly a at k = 0 and b at k = 1, so that a finished blend is the value it went to.
inline double lerp(double a, double b, double k) { return std::lerp(a, b, k); }

// E(x1, y1, x2, y2)(p): the curve's value at progress p; 0 at or below 0, 1 at or above 1.
inline double ease(double x1, double y1, double x2, double y2, double p) {
  return MarvaneDesign::MVEase{x1, y1, x2, y2}.value(p);
}

// 1 − clamp(t / d): what is left of an effect fading over d from the beat's start.
inline double fading(double t, double d) { return 1 - clamp01(t / d); }

}  // namespace MarvaneStories::internal
