/*
 * Computes one frame of a flight from `t` alone, keeping nothing between calls, so frames can be
 * asked for in any order. `flightStones` lays out the path, finds each stone's resting centre and
 * passes it to `gathered` or `lit`, whichever the motion's variant calls for. The pose that comes
 * back becomes a square to draw, or is dropped when too faint or small.
 */
#include "agent/screens/calendar/flight_motion.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "agent/screens/calendar/path_layout.hpp"

namespace MarvaneCalendar {

namespace {

// A fraction held to 0...1, with no number taken as 0 (std::clamp lets NaN through).
double heldFraction(double f) {
  if (std::isnan(f)) return 0;
  return std::clamp(f, 0.0, 1.0);
}

struct FlightPose {
  ui::Point centre;
  double scale = 1;
  double opacity = 1;
  MVWideStoneStyle style = MVWideStoneStyle::kept;
};

// The gather progress of stone k: (t − leave) / duration held to 0...1. A duration of 0 or
// less (or none) is a jump at the stone's start.
double gatherProgress(const MVFlightMotion::Gather& g, int k, double t) {
  const double leave = g.start + k * g.each;
  if (!(g.duration > 0)) return t >= leave ? 1 : 0;
  return heldFraction((t - leave) / g.duration);
}

FlightPose gathered(const MVFlightMotion::Gather& g, int k, ui::Point c, ui::Point target,
                    double t) {
  // Cubing makes a stone start slowly and speed up: halfway through its time e is 0.125, an eighth
  // of the way. The sine lifts it by up to 30 points and is zero at both ends, so the arc leaves
  // from rest and meets the target.
  const double e = std::pow(gatherProgress(g, k, t), 3);
  FlightPose pose;
  pose.centre = {c.x + (target.x - c.x) * e,
                 c.y + (target.y - c.y) * e - 30 * std::sin(std::numbers::pi * e)};
  pose.scale = 1 - 0.7 * e;
  // All stones share `pop`, whatever their own progress: 60 after it the opacity is 0.125, and by
  // 120 it is 0.
  if (t >= g.pop) pose.opacity = std::pow(1 - heldFraction((t - g.pop) / 120), 3);
  return pose;
}

FlightPose lit(const MVFlightMotion::Lights& l, const MVRibbonMark& mark, int day, ui::Point c,
               ui::Point target, double t) {
  FlightPose pose;
  pose.centre = c;
  const bool inside = l.best && l.best->contains(day);
  if (!inside) {
    pose.style = stoneStyle(mark, MVStoneWaiting::no);
    if (t > l.merge) pose.opacity = 1 - 0.7 * heldFraction((t - l.merge) / 300);
    return pose;
  }
  // Subtracted in 64 bits so that a far-off lower bound cannot overflow int; `contains` has
  // already ruled out a negative result.
  const auto index = static_cast<std::size_t>(static_cast<std::int64_t>(day) - l.best->lower());
  if (index < l.at.size() && t >= l.at[index]) {
    const double d = t - l.at[index];
    pose.style = MVWideStoneStyle::best;
    // A damped bounce: 1.25 times the size as the light comes on, then swinging around 1 and dying
    // away.
    pose.scale = 1 + 0.25 * std::cos(d / 30) * std::exp(-d / 80);
  }
  const double m = (t - l.merge) / 150;
  // Written as a negation so that a NaN time also leaves the stone unmoved.
  if (!(m > 0)) return pose;
  const double g = m > 1 ? 1 : m * m;
  pose.centre = {c.x + g * (target.x - c.x), c.y + g * (target.y - c.y)};
  // Multiplied, not assigned, so a bounce still under way carries on during the slide. At merge +
  // 75, g is 0.25 and this factor 0.875.
  pose.scale *= 1 - 0.5 * g;
  pose.opacity = t >= l.merge + 150 ? 0 : 1;
  return pose;
}

}  // namespace

std::vector<MVFlightStone> flightStones(const std::vector<MVRibbonMark>& marks, double width,
                                        ui::Point origin, ui::Point target,
                                        const MVFlightMotion& motion, double t) {
  std::vector<MVFlightStone> stones;
  if (marks.empty()) return stones;
  const int count = static_cast<int>(std::min<std::size_t>(
      marks.size(), static_cast<std::size_t>(std::numeric_limits<int>::max())));
  const MVWidePathLayout layout(count, MVWidePathLayout::Ember::none, width);
  stones.reserve(static_cast<std::size_t>(count));
  for (int day = 1; day <= count; ++day) {
    const ui::Rect square = layout.frame(day);
    const ui::Point c{square.x + origin.x + square.width / 2,
                      square.y + origin.y + square.height / 2};
    const FlightPose pose = std::visit(
        [&](const auto& m) {
          using M = std::decay_t<decltype(m)>;
          if constexpr (std::is_same_v<M, MVFlightMotion::Gather>)
            return gathered(m, day - 1, c, target, t);
          else
            return lit(m, marks[static_cast<std::size_t>(day - 1)], day, c, target, t);
        },
        motion.motion);
    // The negated tests drop NaN poses too. A gathered stone passes the opacity limit about 94
    // after `pop`, before its fade is complete.
    if (!(pose.opacity > 0.01) || !(pose.scale > 0.01)) continue;
    const double side = layout.stone * pose.scale;
    stones.push_back({.day = day,
                      .square = {pose.centre.x - side / 2, pose.centre.y - side / 2, side, side},
                      .scale = pose.scale,
                      .opacity = pose.opacity,
                      .style = pose.style});
  }
  return stones;
}

}  // namespace MarvaneCalendar
