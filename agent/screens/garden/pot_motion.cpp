/*
 * Maps progress to scales, opacities and a tilt through linear pieces that meet at their joins, so
 * nothing jumps. No state is kept.
 */
#include "agent/screens/garden/pot_motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace MarvaneGarden::MVPotMotion {

namespace {

// 0…1, and 1 (done) for no number.
double heldProgress(double p) { return std::isnan(p) ? 1 : std::clamp(p, 0.0, 1.0); }

}  // namespace

// At 0.35 the scale is 0.6 + 0.48 × 0.5 = 0.84, and the opacity has been full since 0.3.
Arrival arrival(std::optional<double> planted) {
  if (!planted) return {};
  const double p = heldProgress(*planted);
  const double scale = p < 0.7 ? 0.6 + 0.48 * (p / 0.7) : 1.08 - 0.08 * ((p - 0.7) / 0.3);
  return {.scale = scale, .opacity = std::min(p / 0.3, 1.0)};
}

Growth growth(std::optional<double> grow) {
  if (!grow) return {};
  const double g = heldProgress(*grow);
  double stretchY;
  // Overshoots to 1.12 at 0.55, dips to 0.96 at 0.8, then settles at 1.
  if (g < 0.55) {
    stretchY = 0.45 + 0.67 * (g / 0.55);
  } else if (g < 0.8) {
    stretchY = 1.12 - 0.64 * (g - 0.55);
  } else {
    stretchY = 0.96 + 0.04 * std::min((g - 0.8) / 0.2, 1.0);
  }
  // The plant is full from 0.2 while the seed lasts until 0.35, so they overlap.
  return {.showsSeed = true,
          .seedFade = std::clamp(1 - g / 0.35, 0.0, 1.0),
          .plantFade = std::min(g / 0.2, 1.0),
          .stretchX = g <= 0 ? 0.92 : 0.92 + 0.08 * g,
          .stretchY = stretchY,
          .textShow = std::clamp((g - 0.4) / 0.6, 0.0, 1.0)};
}

Stamp stamp(double m) {
  const double c = heldProgress(m);
  const double scale = c < 0.6 ? 1.9 - 0.98 * (c / 0.6) : 0.92 + 0.08 * ((c - 0.6) / 0.4);
  return {.scale = scale,
          .opacity = std::min(c / 0.3, 1.0),
          .tilt = -12 * std::numbers::pi / 180 * (1 - c)};
}

Stamp potStamp(std::optional<double> planted, std::optional<double> grow) {
  const std::optional<double> p = planted ? planted : grow;
  if (!p) return {};
  // At 0.8 the stamp reads 0.5. Before 0.6 the value is negative and is held at 0, where the
  // opacity is 0 too.
  return stamp((heldProgress(*p) - 0.6) / 0.4);
}

}  // namespace MarvaneGarden::MVPotMotion
