#pragma once

// The one way the learning and profile views hold a caller's number to what a drawing can
// take: a fraction within 0 ... 1 and a duration of zero or more, where a number that is none
// (NaN) reads as nothing done and no time at all, so that it never reaches a frame or a cast.
//
//   ring.trim(0, clampedFraction(progress))   // NaN → 0, −3 → 0, 7 → 1, +∞ → 1
//   clampedDuration(seconds)                  // NaN, −1 and +∞ → 0

#include <cmath>

namespace MarvaneDesign {

constexpr double clampedFraction(double value) {
  if (!(value > 0)) return 0;  // NaN too
  return value < 1 ? value : 1;
}

// A length of time in seconds that can be waited for: not finite or below zero is 0.
inline double clampedDuration(double seconds) {
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

}  // namespace MarvaneDesign
