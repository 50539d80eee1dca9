/*
 * Turns a save phase and the milliseconds since it began into an offset, a squash and a face, by
 * reading keyframe tables and short formulas. Nothing is stored between calls, so the caller
 * supplies the time and whether the phase before was busy. The tables and the formulas share the
 * busy pose, 2 points up at scale 1.025, as their joint, which lets one phase take over from
 * another without a visible jump.
 */
#include "agent/kit/onboarding/keep_it_motion.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "agent/kit/onboarding/motion_kit.hpp"

namespace MarvaneDesign::MVKeepItMotion {

namespace {

using stories::MVFace;

// Starts at the busy lift of −2, dips 2 points at 250 ms, peaks at −28 and lands at 620 ms. The
// width and height tracks are timed to it: their squash of 1.1 by 0.88 at 640 ms follows the
// landing, so move the three together.
constexpr std::array<MVKey, 6> savedLift{
    {{0, -2}, {150, 0}, {250, 2}, {300, 0}, {450, -28}, {620, 0}}};
constexpr std::array<MVKey, 10> savedWidth{{{0, 1.025},
                                            {150, 1},
                                            {250, 1.08},
                                            {300, 0.95},
                                            {450, 1},
                                            {600, 0.98},
                                            {640, 1.1},
                                            {730, 0.97},
                                            {820, 1.01},
                                            {900, 1}}};
constexpr std::array<MVKey, 10> savedHeight{{{0, 1.025},
                                             {150, 1},
                                             {250, 0.9},
                                             {300, 1.08},
                                             {450, 1},
                                             {600, 1.03},
                                             {640, 0.88},
                                             {730, 1.04},
                                             {820, 0.99},
                                             {900, 1}}};
constexpr std::array<MVKey, 5> guestWidth{
    {{0, 1}, {120, 1.05}, {300, 0.97}, {420, 1.01}, {520, 1}}};
constexpr std::array<MVKey, 5> guestHeight{
    {{0, 1}, {120, 0.93}, {300, 1.04}, {420, 0.99}, {520, 1}}};

// The negated test also sends NaN to 0, so the curve is given a value within 0 … 1.
double ease(double p) {
  if (!(p > 0)) p = 0;
  return MVCurve::standard.value(p > 1 ? 1 : p);
}

}  // namespace

std::string_view text(Phase phase) {
  switch (phase) {
    case Phase::idle:
      return "idle";
    case Phase::busy:
      return "busy";
    case Phase::saved:
      return "saved";
    case Phase::failed:
      return "failed";
    case Phase::guest:
      return "guest";
  }
  return "idle";
}

double track(std::span<const MVKey> keys, double t) { return MVStageUpMotion::keys(keys, t); }

MVKeepItPose pose(Phase phase, bool wasBusy, double t) {
  const double pi = std::numbers::pi;
  switch (phase) {
    case Phase::busy: {
      // Coming from busy the lift is full at once; otherwise it grows over 300 ms. At full lift y
      // swings between −3.5 and −0.5 every 1400 ms.
      const double b = wasBusy ? 1 : ease(t / 300);
      return {0, b * (1.5 * std::sin(2 * pi * t / 1400) - 2), 1 + 0.025 * b, 1 + 0.025 * b};
    }
    case Phase::saved:
      return {0, track(savedLift, t), track(savedWidth, t), track(savedHeight, t)};
    case Phase::guest:
      return {0, 0, track(guestWidth, t), track(guestHeight, t)};
    case Phase::failed: {
      const double c = wasBusy ? 1 - ease(t / 250) : 0;
      // Two and a half swings whose reach shrinks from 4 points to 0 at 400 ms; at 40 ms x is 0.9
      // × 4 = 3.6.
      const double x = t < 400 ? (1 - t / 400) * 4 * std::sin(5 * pi * t / 400) : 0;
      return {x, -2 * c, 1 + 0.025 * c, 1 + 0.025 * c};
    }
    case Phase::idle: {
      const double c = wasBusy ? 1 - ease(t / 260) : 0;
      return {0, -2 * c, 1 + 0.025 * c, 1 + 0.025 * c};
    }
  }
  return {};
}

stories::MVFace face(Phase phase, double t) {
  switch (phase) {
    case Phase::idle:
      return MVFace::happy;
    case Phase::busy:
      return MVFace::hopeful;
    case Phase::saved:
      return t < 120 ? MVFace::determined : MVFace::joy;
    case Phase::failed:
      return t < 650 ? MVFace::oops : MVFace::happy;
    case Phase::guest:
      return MVFace::love;
  }
  return MVFace::happy;
}

// With a start of 110, t = 435 gives 325 / 650 = 0.5. Both ends and NaN give exactly −1, which
// callers compare against.
double ring(double t, double start) {
  double p = (t - start) / 650;
  if (!(p > 0)) p = 0;
  if (p > 1) p = 1;
  return p > 0 && p < 1 ? p : -1;
}

}  // namespace MarvaneDesign::MVKeepItMotion
