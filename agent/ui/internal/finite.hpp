#pragma once

// Where callers' numbers enter the layer (frames, paddings, radii, widths, durations, scales),
// values that cannot be drawn are replaced by ones that can: a NaN or an infinity never
// reaches layout arithmetic, a renderer or a float-to-int conversion.

#include <cmath>
#include <optional>

namespace ui::internal {

// `v` when it is finite, else `fallback`.
inline double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// `v` when it is finite and not negative, else 0: lengths that draw nothing when wrong.
inline double length(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

// `v` when it is finite and above 0, else `fallback`.
inline double positiveOr(double v, double fallback) {
  return std::isfinite(v) && v > 0 ? v : fallback;
}

// A length that may be infinite (a largest size), else 0 for NaN and negative values.
inline double extent(double v) { return !std::isnan(v) && v > 0 ? v : 0; }

inline std::optional<double> length(std::optional<double> v) {
  return v ? std::optional<double>(length(*v)) : std::nullopt;
}
inline std::optional<double> extent(std::optional<double> v) {
  return v ? std::optional<double>(extent(*v)) : std::nullopt;
}

}  // namespace ui::internal
