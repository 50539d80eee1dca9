#pragma once

// Where each stone of the streak path stands at time `t` of a flight: `gather` flies the
// stones one after another along an arc into a target; `lights` lights the best run's stones
// one by one, bounces them, then slides them into the target while the others dim. The same
// `t` always gives the same stones; every time is on the caller's scale.
//
//   MVFlightMotion motion = MVFlightMotion::Gather{.start = 0, .each = 40, .duration = 400,
//                                                  .pop = 900};
//   for (const MVFlightStone& s : flightStones(marks, 960, origin, target, motion, t)) ...
//
// A time that is no number draws the stones at rest; a duration of 0 or less makes each
// stone jump on its own start; a light whose time is missing (the list too short, or a best
// run given backwards) never comes on.

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "agent/screens/calendar/day_span.hpp"
#include "agent/screens/calendar/ribbon_geometry.hpp"
#include "agent/screens/calendar/stone_style.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneCalendar {

struct MVFlightMotion {
  struct Gather {
    double start = 0;
    double each = 0;
    double duration = 0;
    double pop = 0;
    friend bool operator==(const Gather&, const Gather&) = default;
  };
  struct Lights {
    std::optional<MVClosedRange> best;  // days; none when the run was given backwards
    std::vector<double> at;             // when the run's days light, first day first
    double merge = 0;
    friend bool operator==(const Lights&, const Lights&) = default;
  };

  std::variant<Gather, Lights> motion;

  MVFlightMotion(Gather g) : motion(g) {}             // NOLINT(google-explicit-constructor)
  MVFlightMotion(Lights l) : motion(std::move(l)) {}  // NOLINT(google-explicit-constructor)

  friend bool operator==(const MVFlightMotion&, const MVFlightMotion&) = default;
};

// A stone to draw: its square already moved and shrunk about its centre.
struct MVFlightStone {
  int day = 1;
  ui::Rect square;
  double scale = 1;
  double opacity = 1;
  MVWideStoneStyle style = MVWideStoneStyle::kept;
};

// The visible stones of one frame, day 1 first; stones at or below 0.01 opacity or scale are
// left out. The layout is the streak path's without mascot headroom, at `width`, placed with
// its top-left corner at `origin`.
std::vector<MVFlightStone> flightStones(const std::vector<MVRibbonMark>& marks, double width,
                                        ui::Point origin, ui::Point target,
                                        const MVFlightMotion& motion, double t);

}  // namespace MarvaneCalendar
