/*
 * Turns elapsed milliseconds into scale, lift and rotation without keeping state, so equal times
 * give equal poses. Hops and pops read lists of time and value through keys; the sway is a sine.
 */
#include "agent/screens/trail/growth_motion.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "agent/kit/moments/ease.hpp"

namespace MarvaneTrail::MVGrowthMotion {

namespace {

using MarvaneDesign::MVKey;
using MarvaneDesign::MVStageUpMotion::keys;

// Width and height work against each other in step with kBigHopDy: at 186 ms, 22 points up, the
// shape is narrow and tall (0.97, 1.04), and on landing at 384 ms it is wide and low (1.06, 0.93).
constexpr std::array<MVKey, 5> kBigHopX{
    {{0, 1.04}, {186, 0.97}, {384, 1.06}, {508, 0.99}, {620, 1.0}}};
constexpr std::array<MVKey, 5> kBigHopY{
    {{0, 0.94}, {186, 1.04}, {384, 0.93}, {508, 1.01}, {620, 1.0}}};
constexpr std::array<MVKey, 4> kBigHopDy{{{0, 0}, {186, -22}, {384, 0}, {620, 0}}};
constexpr std::array<MVKey, 4> kSmallHopX{{{0, 1.0}, {126, 0.98}, {252, 1.03}, {360, 1.0}}};
constexpr std::array<MVKey, 4> kSmallHopY{{{0, 1.0}, {126, 1.03}, {252, 0.97}, {360, 1.0}}};
constexpr std::array<MVKey, 4> kSmallHopDy{{{0, 0}, {126, -8}, {252, 0}, {360, 0}}};
constexpr std::array<MVKey, 4> kBigPopScale{{{0, 0.84}, {288, 1.12}, {448, 0.97}, {640, 1.0}}};
constexpr std::array<MVKey, 4> kBigPopTurn{{{0, -5}, {288, 3}, {448, -1}, {640, 0}}};
constexpr std::array<MVKey, 4> kSmallPopScale{{{0, 0.9}, {231, 1.07}, {336, 0.98}, {420, 1.0}}};

// A time that is not a number reads as the start: the key lists then give their first values.
double sane(double at) { return std::isnan(at) ? 0 : at; }

}  // namespace

Hop hop(Size size, double at) {
  const double t = sane(at);
  if (size == Size::big) return {keys(kBigHopX, t), keys(kBigHopY, t), keys(kBigHopDy, t)};
  return {keys(kSmallHopX, t), keys(kSmallHopY, t), keys(kSmallHopDy, t)};
}

Turn pop(Size size, double at) {
  const double t = sane(at);
  if (size == Size::big) return {keys(kBigPopScale, t), keys(kBigPopTurn, t)};
  return {keys(kSmallPopScale, t), 0};
}

Turn sway(Size size, double at, double until) {
  // The negated comparisons also catch NaN, in at or in until, so such input rests.
  if (size == Size::big || !(at >= shortSpan) || !(at < until) || !std::isfinite(at)) return {};
  // At 510 ms s is 1, giving scale 1.02 and 1.5 degrees; at 690 ms it is -1, giving scale 1 and
  // -1.5 degrees, so the sway never shrinks the view.
  const double s = std::sin((at - shortSpan) * 2 * std::numbers::pi / 360);
  return {1 + 0.01 * (s + 1), 1.5 * s};
}

}  // namespace MarvaneTrail::MVGrowthMotion
