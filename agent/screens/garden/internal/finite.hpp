#pragma once

// Numbers from a caller that must be sizes, times or opacities before a layout or a drawing
// reads them: one that is no finite number takes the fallback, so a single bad value never
// turns a whole picture into nothing.

#include <algorithm>
#include <cmath>

namespace MarvaneGarden::internal {

inline double finiteOr(double value, double fallback) {
  return std::isfinite(value) ? value : fallback;
}

// A size or a spacing: finite and not negative.
inline double measureOr(double value, double fallback) {
  return std::isfinite(value) && value >= 0 ? value : fallback;
}

// An opacity within 0…1; none for no number.
inline double opacityOf(double value) {
  return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

}  // namespace MarvaneGarden::internal
