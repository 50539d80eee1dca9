/*
 * Holds the time within 0…1 before shaping it, so a late or early frame rests at an end value.
 */
#include "agent/kit/garden/garden_motion.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneDesign::MVGardenMotion {

namespace {

double heldWithin(double t) { return std::isnan(t) ? 0 : std::clamp(t, 0.0, 1.0); }

}  // namespace

double easeOut(double t) {
  const double c = heldWithin(t);
  return 1 - (1 - c) * (1 - c) * (1 - c);
}

double smooth(double t) {
  const double c = heldWithin(t);
  return c * c * (3 - 2 * c);
}

double pop(double t) {
  const double c = heldWithin(t);
  // The two pieces meet at 1.22, since 0.6 + 0.62 equals the second piece's start.
  if (c < 0.4) return 0.6 + 0.62 * easeOut(c / 0.4);
  return 1.22 - 0.22 * smooth((c - 0.4) / 0.6);
}

}  // namespace MarvaneDesign::MVGardenMotion
