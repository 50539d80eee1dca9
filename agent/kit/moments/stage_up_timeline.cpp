/*
 * Computes poses, faces and offsets from the time alone, with no memory, so instants can be asked
 * for in any order and repeat exactly. move() and beat() cut the show at shared instants, so pose
 * and face change together. Key tables supply the wobbling values, and the pop curve and short
 * formulas the rest.
 */
#include "agent/kit/moments/stage_up_timeline.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/design/art/drawing.hpp"

namespace MarvaneDesign {

namespace {

using internal::clamp01;

// Each key is {time, value}. The entrance, jump, landing and grow tables use page time, while the
// slam and bounce tables count from their own start instant.
constexpr MVKey kEntranceScale[] = {{0, 0.4}, {200, 1.1}, {280, 0.96}, {350, 1.0}};
constexpr MVKey kJumpWidth[] = {{1150, 1.1}, {1230, 0.86}, {1370, 1.0}, {1490, 0.97}, {1550, 0.97}};
constexpr MVKey kJumpHeight[] = {
    {1150, 0.84}, {1230, 1.2}, {1370, 1.0}, {1490, 1.05}, {1550, 1.05}};
constexpr MVKey kLandingWidth[] = {{1550, 1.14}, {1650, 0.97}, {1730, 1.01}, {1800, 1.0}};
constexpr MVKey kLandingHeight[] = {{1550, 0.86}, {1650, 1.05}, {1730, 0.99}, {1800, 1.0}};
constexpr MVKey kGrowScale[] = {{1150, 0.9}, {1300, 1.12}, {1410, 0.96}, {1500, 1.03}, {1580, 1.0}};
constexpr MVKey kGrowTilt[] = {{1150, -5}, {1300, 4}, {1410, -2.5}, {1500, 1.2}, {1580, 0}};
constexpr MVKey kSlamScale[] = {{0, 2.0}, {160, 0.94}, {260, 1.04}, {340, 1.0}};
constexpr MVKey kBounceRise[] = {{0, 80}, {220, -8}, {320, 0}};
constexpr MVKey kBounceScale[] = {{0, 0.9}, {220, 1.02}, {320, 1.0}};

}  // namespace

namespace MVStageUpMotion {

double popValue(double progress) { return pop.value(progress); }
double gatherValue(double progress) { return gather.value(progress); }

MVStageUpMove move(double t) {
  using namespace MVStageUpTimes;
  if (t < stretchAt) {
    const double s = keys(kEntranceScale, t);
    return {s, s, 0, 22 * (1 - popValue(clamp01(t / 350))), 0, clamp01(t / 120)};
  }
  if (t < chargeAt) {
    const double u = clamp01((t - 350) / 220);
    // A parabola that is 0 at both ends and 1 halfway: at t = 460 the mascot is 0.98 wide, 1.03
    // tall and 10 points up. From 570 to 650 u stays at 1, so it stands still.
    const double b = 4 * u * (1 - u);
    return {1 - 0.02 * b, 1 + 0.03 * b, 0, -10 * b, 0, 1};
  }
  if (t < growAt) {
    const double g = t - 650;
    const double e = popValue(clamp01(g / 260));
    // Grows from 0 to 1 over the charge, raising the sideways tremble from 0.4 to 2.6 points and
    // the rocking to 1.8°.
    const double w = g / 500;
    // The sines run on the page time itself, so the tremble keeps its own beat.
    return {1 + 0.1 * e,
            1 - 0.16 * e,
            (0.4 + 2.2 * w) * std::sin(0.11 * t),
            0,
            1.8 * w * std::sin(0.13 * t),
            1};
  }
  if (t < landAt) {
    const double l = (t - 1150) / 400;
    // The height is a parabola too, peaking 64 points up at t = 1350 and back to 0 at the landing.
    return {keys(kJumpWidth, t), keys(kJumpHeight, t), 0, -256 * l * (1 - l), 0, 1};
  }
  if (t < stillAt) return {keys(kLandingWidth, t), keys(kLandingHeight, t), 0, 0, 0, 1};
  return MVStageUpMove::identity();
}

MVStageUpBeat beat(double t) {
  using Face = MVStageUpBeat::Face;
  using namespace MVStageUpTimes;
  if (t < stretchAt) return {Face::happy};
  if (t < chargeAt) return {Face::surprised};
  if (t < growAt) return {Face::determined};
  // `grown` flips at the instant grow() starts its wobble.
  if (t < landAt) return {Face::excited, true, true, false};
  if (t < restAt) return {Face::joy, true, true, false};
  return MVStageUpBeat::settled();
}

double shake(double t) {
  const double u = (t - MVStageUpTimes::growAt) / 260;
  if (!(u >= 0 && u <= 1)) return 0;
  // Three full sine periods in 260 ms under a linear decay, zero at both ends. The first peak, at
  // u = 1/12, is about 4.6 points.
  return 5 * std::sin(6 * std::numbers::pi * u) * (1 - u);
}

Grow grow(double t) {
  if (!(t >= MVStageUpTimes::growAt)) return {};
  return {keys(kGrowScale, t), keys(kGrowTilt, t)};
}

double arrival(double t, double at) { return popValue(clamp01((t - at) / 300)); }

Slam slam(double t) {
  const double s = t - MVStageUpTimes::titleAt;
  // Before the title's instant the scale holds at 2 but the opacity is 0, so the oversized title
  // is not seen. At 1745 it is half opaque.
  return {keys(kSlamScale, s), clamp01(s / 90)};
}

Bounce bounce(double t) {
  const double s = t - MVStageUpTimes::buttonAt;
  // Overshoots to 8 points above its place at 2520 and settles at 2620.
  return {keys(kBounceRise, s), keys(kBounceScale, s), clamp01(s / 100)};
}

}  // namespace MVStageUpMotion

namespace MVStageUpGeometry {

ui::Point burstOrigin(double width, double height, double rise) {
  return {width / 2, height - 0.8 * height * rise};
}

double artScale(double width) { return width / 260; }

}  // namespace MVStageUpGeometry

}  // namespace MarvaneDesign
