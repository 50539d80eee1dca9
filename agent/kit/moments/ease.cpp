/*
 * Computes motion values directly from a progress or a time, keeping no state between calls.
 * MVEase::value() solves the curve's x for the parameter t and returns y there, through the
 * polynomials in Cubic; keys() finds the two keys around a time and blends them.
 */
#include "agent/kit/moments/ease.hpp"

#include <cmath>
#include <numbers>

namespace MarvaneDesign {

namespace {

struct Cubic {
  const MVEase& e;
  double x(double t) const {
    const double u = 1 - t;
    return 3 * t * u * u * e.x1 + 3 * t * t * u * e.x2 + t * t * t;
  }
  double y(double t) const {
    const double u = 1 - t;
    return 3 * t * u * u * e.y1 + 3 * t * t * u * e.y2 + t * t * t;
  }
  double slope(double t) const {
    const double u = 1 - t;
    return 3 * u * u * e.x1 + 6 * t * u * (e.x2 - e.x1) + 3 * t * t * (1 - e.x2);
  }
};

}  // namespace

double MVEase::value(double p) const {
  if (std::isnan(p)) return 0;
  if (p <= 0) return 0;
  if (p >= 1) return 1;
  const Cubic c{*this};
  // Newton from the progress itself; the parameter of the eighth step is left untested.
  double t = p;
  for (int step = 0; step < 8; ++step) {
    const double e = c.x(t) - p;
    if (std::abs(e) < 1e-6) return c.y(t);
    const double d = c.slope(t);
    // On a nearly flat stretch e / d would throw t far away, so Newton gives up here and bisection
    // takes over.
    if (std::abs(d) < 1e-6) break;
    t -= e / d;
  }
  // Bisection discards what Newton found and starts again from the progress.
  double lo = 0, hi = 1;
  t = p;
  for (int step = 0; step < 40; ++step) {
    const double x = c.x(t);
    if (std::abs(x - p) < 1e-7) return c.y(t);
    // Halving the range is valid because x never falls as t grows while x1 and x2 stay within 0…1.
    if (x < p)
      lo = t;
    else
      hi = t;
    t = (lo + hi) / 2;
  }
  return c.y(t);
}

namespace MVStageUpMotion {

double keys(MVKeyList list, double t) {
  if (list.empty()) return 0;
  if (t <= list.front().time) return list.front().value;
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (list[i].time < t) continue;
    const MVKey& a = list[i - 1];
    const MVKey& b = list[i];
    const double span = b.time - a.time;
    if (span <= 0) return b.value;
    // With keys 0 at 0 ms and 10 at 200 ms, t = 50 gives w = 0.5 - 0.5 × cos(π / 4), about 0.146,
    // and so a value near 1.46.
    const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * (t - a.time) / span);
    return a.value + (b.value - a.value) * w;
  }
  return list.back().value;
}

}  // namespace MVStageUpMotion

}  // namespace MarvaneDesign
