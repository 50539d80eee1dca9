#include "agent/ui/motion.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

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

// When a spring stays within `tolerance` of rest: the bound of its swing has shrunk that
// far (underdamped), or its monotone approach has come that close (otherwise).
double springSettle(double response, double damping, double tolerance = 1e-3) {
  const double omega = 2 * std::numbers::pi / std::max(response, 1e-3);
  const double zeta = std::max(damping, 1e-3);
  if (zeta < 1) {
    const double amplitude = 1 / std::sqrt(1 - zeta * zeta);
    return std::log(amplitude / tolerance) / (zeta * omega);
  }
  double hi = response;
  while (1 - springValue(response, zeta, hi) > tolerance) hi *= 2;
  double lo = 0;
  for (int i = 0; i < 50; ++i) {
    const double mid = (lo + hi) / 2;
    (1 - springValue(response, zeta, mid) > tolerance ? lo : hi) = mid;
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

// One play of the animation, without its delay or repeats.
double onePlay(const Animation& a) {
  if (a.curve == Animation::Curve::spring) return springSettle(a.response, a.dampingFraction);
  return std::max(0.0, a.duration);
}

// Progress `t` seconds into one play.
double playProgress(const Animation& a, double t) {
  if (a.curve == Animation::Curve::spring) {
    if (t >= onePlay(a)) return 1;
    return springValue(a.response, a.dampingFraction, t);
  }
  if (a.duration <= 0) return 1;
  return curveValue(a, t / a.duration);
}

}  // namespace

double animationProgress(const Animation& given, double elapsed) {
  const Animation a = runnable(given);
  const double t = elapsed - a.delay;
  if (t <= 0) return 0;
  const double one = onePlay(a);
  if (a.repeats == 1 || one <= 0) return playProgress(a, t);
  const double play = std::floor(t / one);
  if (a.repeats > 0 && play >= a.repeats) return 1;
  const double into = t - play * one;
  const bool backwards = a.autoreverses && std::fmod(play, 2) == 1;
  return playProgress(a, backwards ? one - into : into);
}

double animationDuration(const Animation& given) {
  const Animation a = runnable(given);
  if (a.repeats <= 0) return std::numeric_limits<double>::infinity();
  return a.delay + a.repeats * onePlay(a);
}

double animationLogicalDuration(const Animation& given) {
  const Animation a = runnable(given);
  if (a.repeats <= 0) return std::numeric_limits<double>::infinity();
  if (a.curve != Animation::Curve::spring) return animationDuration(a);
  const double last = springSettle(a.response, a.dampingFraction, 1e-2);
  return a.delay + (a.repeats - 1) * onePlay(a) + last;
}

Transition Transition::combined(const Transition& other) const {
  auto geometric = [](const Transition& t) {
    return t.kind != Kind::identity && t.kind != Kind::opacity;
  };
  if (geometric(*this) && geometric(other))
    throw std::invalid_argument("two geometric transitions do not combine");
  Transition out = geometric(other) ? other : *this;
  if (!geometric(out) && (kind == Kind::opacity || other.kind == Kind::opacity))
    out.kind = Kind::opacity;
  out.fades = fades || other.fades || kind == Kind::opacity || other.kind == Kind::opacity;
  if (out.kind == Kind::opacity) out.fades = false;  // fading is the kind itself
  return out;
}

Transition Transition::asymmetric(const Transition& insertion, const Transition& removal) {
  Transition out = insertion;
  out.removal = std::make_shared<const Transition>(removal.removing());
  return out;
}

Transition Transition::push(Edge from) {
  const Edge to = from == Edge::top       ? Edge::bottom
                  : from == Edge::bottom  ? Edge::top
                  : from == Edge::leading ? Edge::trailing
                                          : Edge::leading;
  return asymmetric(move(from).combined(opacity()), move(to).combined(opacity()));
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
          p = bezierTiming(k.control1.x, k.control1.y, k.control2.x, k.control2.y, x);
          break;
        case Keyframe::Kind::spring:
          p = springValue(k.response ? internal::positiveOr(*k.response, d) : d, k.dampingFraction,
                          t - start);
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
