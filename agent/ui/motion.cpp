#include "agent/ui/motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/ui/internal/finite.hpp"

namespace ui {

double bezierTiming(double x1, double y1, double x2, double y2, double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  // One coordinate of the curve at parameter u, and its slope, for control values a, b.
  auto coord = [](double a, double b, double u) {
    return ((1 + 3 * a - 3 * b) * u + (3 * b - 6 * a)) * u * u + 3 * a * u;
  };
  auto slope = [](double a, double b, double u) {
    return 3 * (1 + 3 * a - 3 * b) * u * u + 2 * (3 * b - 6 * a) * u + 3 * a;
  };
  // With both control x values in [0, 1] the curve's x grows with u, so the u of x is
  // the one root in [0, 1]: Newton's steps from x itself, kept inside a shrinking
  // bracket, fall back to halving where the slope is flat.
  const double a = std::clamp(x1, 0.0, 1.0), b = std::clamp(x2, 0.0, 1.0);
  double lo = 0, hi = 1, u = x;
  for (int i = 0; i < 64; ++i) {
    const double error = coord(a, b, u) - x;
    if (std::abs(error) < 1e-14) break;
    (error < 0 ? lo : hi) = u;
    const double d = slope(a, b, u);
    double next = d > 1e-12 ? u - error / d : (lo + hi) / 2;
    if (next <= lo || next >= hi) next = (lo + hi) / 2;
    u = next;
  }
  return coord(y1, y2, u);
}

double springValue(double response, double damping, double t) {
  if (t <= 0) return 0;
  const double omega = 2 * std::numbers::pi / std::max(response, 1e-3);
  const double zeta = std::max(damping, 0.0);
  if (zeta < 1) {
    const double wd = omega * std::sqrt(1 - zeta * zeta);
    return 1 -
           std::exp(-zeta * omega * t) * (std::cos(wd * t) + zeta * omega / wd * std::sin(wd * t));
  }
  if (zeta == 1) return 1 - std::exp(-omega * t) * (1 + omega * t);
  const double root = omega * std::sqrt(zeta * zeta - 1);
  const double r1 = -zeta * omega + root, r2 = -zeta * omega - root;
  // x(0) = 0 and x'(0) = 0 fix the two exponentials' weights.
  return 1 - (r2 * std::exp(r1 * t) - r1 * std::exp(r2 * t)) / (r2 - r1);
}

namespace {

double curveValue(const Animation& a, double x) {
  switch (a.curve) {
    case Animation::Curve::linear:
      return std::clamp(x, 0.0, 1.0);
    case Animation::Curve::easeIn:
      return bezierTiming(0.42, 0, 1, 1, x);
    case Animation::Curve::easeOut:
      return bezierTiming(0, 0, 0.58, 1, x);
    case Animation::Curve::easeInOut:
    case Animation::Curve::spring:
      return bezierTiming(0.42, 0, 0.58, 1, x);
    case Animation::Curve::timingCurve:
      return bezierTiming(a.control1.x, a.control1.y, a.control2.x, a.control2.y, x);
  }
  return x;
}

// When a spring stays within a thousandth of rest: the bound of its swing has shrunk
// that far (underdamped), or its monotone approach has come that close (otherwise).
double springSettle(double response, double damping) {
  const double omega = 2 * std::numbers::pi / std::max(response, 1e-3);
  const double zeta = std::max(damping, 1e-3);
  if (zeta < 1) {
    const double amplitude = 1 / std::sqrt(1 - zeta * zeta);
    return std::log(amplitude / 1e-3) / (zeta * omega);
  }
  double hi = response;
  while (1 - springValue(response, zeta, hi) > 1e-3) hi *= 2;
  double lo = 0;
  for (int i = 0; i < 50; ++i) {
    const double mid = (lo + hi) / 2;
    (1 - springValue(response, zeta, mid) > 1e-3 ? lo : hi) = mid;
  }
  return hi;
}

// An animation made of numbers that cannot run (no number, infinite or negative times) runs
// at once: its times become 0, a spring's response the shortest one, its damping critical.
Animation runnable(Animation a) {
  a.duration = internal::length(a.duration);
  a.delay = internal::length(a.delay);
  a.blendDuration = internal::length(a.blendDuration);
  a.response = internal::positiveOr(a.response, 1e-3);
  a.dampingFraction =
      std::isfinite(a.dampingFraction) && a.dampingFraction >= 0 ? a.dampingFraction : 1.0;
  a.control1 = {internal::finiteOr(a.control1.x, 0), internal::finiteOr(a.control1.y, 0)};
  a.control2 = {internal::finiteOr(a.control2.x, 1), internal::finiteOr(a.control2.y, 1)};
  return a;
}

}  // namespace

double animationProgress(const Animation& given, double elapsed) {
  const Animation a = runnable(given);
  const double t = elapsed - a.delay;
  if (t <= 0) return 0;
  if (a.curve == Animation::Curve::spring) {
    if (t >= animationDuration(a) - a.delay) return 1;
    return springValue(a.response, a.dampingFraction, t);
  }
  if (a.duration <= 0) return 1;
  return curveValue(a, t / a.duration);
}

double animationDuration(const Animation& given) {
  const Animation a = runnable(given);
  if (a.curve == Animation::Curve::spring)
    return a.delay + springSettle(a.response, a.dampingFraction);
  return a.delay + std::max(0.0, a.duration);
}

double KeyframeTrack::duration() const {
  double total = 0;
  for (const auto& k : keyframes) total += std::max(0.0, k.duration);
  return total;
}

double KeyframeTrack::valueAt(double t) const {
  double from = initial, start = 0;
  for (const auto& k : keyframes) {
    const double d = std::max(0.0, k.duration);
    if (t < start + d) {
      const double x = (t - start) / d;
      double p = x;
      switch (k.kind) {
        case Keyframe::Kind::linear:
          break;
        case Keyframe::Kind::cubic:
          p = bezierTiming(0.42, 0, 0.58, 1, x);
          break;
        case Keyframe::Kind::spring:
          p = springValue(d, k.dampingFraction, t - start);
          break;
        case Keyframe::Kind::move:
          p = 0;
          break;
      }
      return from + (k.value - from) * p;
    }
    from = k.value;
    start += d;
  }
  return from;
}

}  // namespace ui
