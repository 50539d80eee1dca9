/*
 * Turns a scene time in milliseconds into drawing values: offsets, scales, opacities and progress
 * numbers for the try-it scenes. The frame builders share the small helpers at the top, which
 * limit progress to 0..1 before handing it to an easing curve. Nothing is remembered between
 * calls, so a time can be asked for in whatever order and gives the same frame. The exceptions to
 * plain arithmetic are the rumble getters at the end, which build their pattern once and hand out
 * a reference to it.
 */
#include "agent/kit/onboarding/try_it_motion.hpp"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "agent/kit/onboarding/motion_kit.hpp"
#include "agent/kit/onboarding/rumble_patterns.hpp"

namespace MarvaneDesign::MVTryItMotion {

namespace {

using stories::MVFace;
using stories::MVGesture;

double clamp01(double x) {
  // Written as a negated test so that NaN, which fails every comparison, also becomes 0 instead of
  // reaching a curve.
  if (!(x > 0)) return 0;
  return x > 1 ? 1 : x;
}
double settle(double x) { return MVCurve::settle.value(clamp01(x)); }
double standard(double x) { return MVCurve::standard.value(clamp01(x)); }
double overshoot(double x) { return MVCurve::overshoot.value(clamp01(x)); }
// Linear progress for effects that exist only while running. Both ends are excluded, and -1 means
// "draw nothing", which the views test with >= 0.
double inFlight(double x) {
  const double c = clamp01(x);
  return c > 0 && c < 1 ? c : -1;
}
// Eased progress across the window a..b; the two must differ, since their distance is the divisor.
double windowOf(double t, double a, double b) { return settle((t - a) / (b - a)); }

}  // namespace

MVSparkFrame spark(double t) {
  MVSparkFrame f;
  f.face = t < 200    ? MVFace::happy
           : t < 700  ? MVFace::wonder
           : t < 1900 ? MVFace::joy
                      : MVFace::happy;
  // Half a sine wave: zero at both ends and 10 at the middle, t = 890.
  const double hop = 720 < t && t < 1060 ? 10 * std::sin(std::numbers::pi * (t - 720) / 340) : 0;
  f.kipY = 10 * (1 - settle(t / 300)) - hop;
  f.kipAlpha = settle(t / 220);
  const double fall = clamp01((t - 250) / 450);
  // Squaring the progress makes the fall speed up. At t = 475, fall is 0.5 and the offset is -150
  // * 0.75 = -112.5; from 700 on it is exactly 0.
  f.sparkDy = t < 700 ? -150 * (1 - fall * fall) : 0;
  f.sparkTurn = -200 * (1 - settle((t - 250) / 450));
  const double q = 1 + 0.8 * (1 - standard((t - 640) / 180));
  // The squash starts at its strongest on landing and relaxes over 140 ms. Widening by 0.25 while
  // flattening by 0.2 makes the spark look pressed, on top of the shrinking factor q.
  const double s = t >= 700 ? 1 - settle((t - 700) / 140) : 0;
  f.sparkScaleX = q * (1 + 0.25 * s);
  f.sparkScaleY = q * (1 - 0.2 * s);
  // A fade-in multiplied by a fade-out, so one expression covers the whole life: half visible at
  // 290, full from 330 to 760, gone at 900.
  f.sparkAlpha = clamp01((t - 250) / 80) * (1 - clamp01((t - 760) / 140));
  f.trailAlpha = 0.6 * clamp01((t - 350) / 140) * (1 - clamp01((t - 640) / 100));
  // The gate keeps the value at exactly 0 before the start, whatever the curve gives for 0, so
  // drawFront skips the flare.
  f.flare = t >= 780 ? overshoot((t - 780) / 320) : 0;
  f.ripple = inFlight((t - 700) / 450);
  f.specks = inFlight((t - 700) / 320);
  f.glow = settle((t - 700) / 500);
  f.line = settle((t - 1050) / 300);
  f.tag = t >= 1200 ? overshoot((t - 1200) / 300) : 0;
  f.tagAlpha = settle((t - 1200) / 200);
  return f;
}

MVPassedFrame passed(double t) {
  MVPassedFrame f;
  // Until 760 the frame keeps its defaults, the firm face and the stop gesture.
  if (t >= 760) {
    f.face = MVFace::proud;
    f.gesture = MVGesture::idle;
  }
  // Two eased moves are added: out by 6 from 200 to 280, then back from 280 to 480. The second
  // starts just as the first ends.
  f.push = 6 * settle((t - 200) / 80) - 6 * standard((t - 280) / 200);
  f.kipY = 14 * (1 - settle(t / 300));
  f.kipAlpha = settle(t / 220);
  f.ring1 = inFlight((t - 220) / 500);
  f.ring2 = inFlight((t - 320) / 500);
  f.check = t >= 800 ? overshoot((t - 800) / 300) : 0;
  f.labelAlpha = settle((t - 820) / 240);
  f.labelX = -6 * (1 - f.labelAlpha);
  return f;
}

std::string clockText(double ms) {
  // Whole seconds, truncated toward zero, never below zero, and within 64 bits.
  double whole = std::isfinite(ms) ? std::trunc(ms / 1000) : (ms > 0 ? 9.2e18 : 0);
  // The upper limit sits just under the largest 64-bit integer, because casting a larger double
  // would be undefined. Even then the hours take 16 digits, which fits the buffer.
  whole = std::clamp(whole, 0.0, 9.2e18);
  const auto s = static_cast<std::int64_t>(whole);
  char out[48];
  // Hours are not wrapped into days: 90,061,000 ms gives 90,061 s and reads "25:01:01".
  std::snprintf(out, sizeof out, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, s / 3600, (s / 60) % 60,
                s % 60);
  return out;
}

MVShieldFrame shieldOn(double t) {
  MVShieldFrame f = MVShieldFrame::make(MVFace::happy, MVGesture::point);
  f.hop = 10 * (settle((t - 60) / 300) - 1);
  f.kipAlpha = settle((t - 60) / 180);
  f.shieldAlpha = settle(t / 300);
  // These three are full from the first frame, so only the entrance is animated.
  f.fill = 1;
  f.solid = 1;
  f.seal = 1;
  return f;
}

MVShieldFrame shieldBlock(double t) {
  MVShieldFrame f = t < 700 ? MVShieldFrame::make(MVFace::thinking, MVGesture::think)
                            : MVShieldFrame::make(MVFace::worried, MVGesture::idle);
  f.hop = 10 * (settle((t - 60) / 300) - 1);
  const double u = (t - 700) / 450;
  // Five full swings from 700 to 1150, with the amplitude shrinking linearly from 2 to 0 so the
  // shake ends at rest.
  f.shake = u > 0 && u < 1 ? 2 * (1 - u) * std::sin(10 * std::numbers::pi * u) : 0;
  f.kipAlpha = settle((t - 60) / 180);
  f.fill = 1;
  f.solid = 1;
  f.seal = 1;
  f.badge = t >= 760 ? overshoot((t - 760) / 300) : 0;
  return f;
}

MVStepFrame stepDenied(double t) {
  MVStepFrame f;
  // One value drives both labels, so later and denied add up to 1 throughout the change.
  const double d = t >= 700 ? standard((t - 700) / 180) : 0;
  f.later = 1 - d;
  f.denied = d;
  f.ring = inFlight((t - 400) / 360);
  const double u = (t - 700) / 370;
  f.shake = u > 0 && u < 1 ? (1 - u) * 5 * std::sin(6 * std::numbers::pi * u) : 0;
  f.deniedLine = d;
  f.rise = settle((t - 200) / 300);
  return f;
}

double staggerWide(int index, double t) {
  static constexpr std::array<double, 4> starts{80, 820, 820, 1150};
  // An index outside the table uses the nearest end instead of reading past it. Items 1 and 2
  // enter together at 820.
  const double s = starts[static_cast<std::size_t>(std::clamp(index, 0, 3))];
  return windowOf(t, s, s + 300);
}

double staggerNarrow(int index, double t) {
  static constexpr std::array<double, 4> starts{100, 160, 300, 400};
  const double s = starts[static_cast<std::size_t>(std::clamp(index, 0, 3))];
  return windowOf(t, s, s + 300);
}

double staggerRows(int index, double t) {
  // Rows 0 to 2 start 55 ms apart, so row 2 runs from 350 to 650. From row 3 on they share one
  // window starting at 500.
  if (index < 3) {
    const double k = 55.0 * std::max(index, -1000000);
    return windowOf(t, 240 + k, 540 + k);
  }
  return settle((t - 500) / 300);
}

double enterAfter(bool late, double t) { return settle((t - (late ? 500 : 420)) / 300); }
double enterEarly(double t) { return settle((t - 100) / 300); }
double enterLate(double t) { return settle((t - 600) / 450); }

double roll(double t) {
  double u = std::fmod(t, 1000);
  // fmod keeps the sign of t, so a negative time is moved into the same second: -200 becomes 800.
  if (u < 0) u += 1000;
  return settle(u / 280);
}

double bump(double t) {
  return 450 < t && t < 830 ? 8 * std::sin(std::numbers::pi * (t - 450) / 380) : 0;
}
double jolt(double t) { return 0 < t && t < 380 ? 12 * std::sin(std::numbers::pi * t / 380) : 0; }

// The 700 is the moment the spark touches down in spark(). The static is built on the first call
// and lives until the program ends, so the reference stays valid.
const MVRumble& landRumble() {
  static const MVRumble r = MVRumblePatterns::knock(700, 820);
  return r;
}
const MVRumble& passRumble() {
  static const MVRumble r = MVRumblePatterns::thump(200, 800);
  return r;
}
// Starts at 700, when shieldBlock changes to the worried face and begins to shake.
const MVRumble& blockRumble() {
  static const MVRumble r = MVRumblePatterns::doubleTap(700);
  return r;
}

}  // namespace MarvaneDesign::MVTryItMotion
