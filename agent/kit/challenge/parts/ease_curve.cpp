/*
 * Computes three easing polynomials from their arguments alone.
 */
#include "agent/kit/challenge/parts/ease_curve.hpp"

#include <cmath>

namespace MarvaneDesign::MVEaseCurve {

double back(double t, double bounce) {
  // Written as a negated comparison because NaN fails every comparison, and so lands here too.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const double c = t - 1;
  const double s = 1 + 5.2 * bounce;
  return 1 + (s + 1) * c * c * c + s * c * c;
}

double outCubic(double t) {
  const double r = 1 - t;
  return 1 - r * r * r;
}

double inOutCubic(double t) {
  if (t < 0.5) return 4 * t * t * t;
  const double r = 2 - 2 * t;
  return 1 - r * r * r / 2;
}

}  // namespace MarvaneDesign::MVEaseCurve
