#pragma once

// A drawing-only overlay that animates the streak path's stones by the caller's time `t`:
// they gather along an arc into a target, or the best run lights up stone by stone and slides
// into the target while the others dim (flight_motion.hpp). It keeps no clock: the same `t`
// always draws the same picture, and the caller redraws it for every frame.
//
//   MVWidePathFlight{.marks = marks, .width = 960, .origin = {0, 0}, .target = {480, 40},
//                    .motion = MVFlightMotion::Gather{.start = 0, .each = 40,
//                                                     .duration = 400, .pop = 900},
//                    .t = elapsedMilliseconds}

#include <vector>

#include "agent/screens/calendar/flight_motion.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

struct MVWidePathFlight {
  std::vector<MVRibbonMark> marks{};
  double width = 960;  // the width the path is laid out at
  ui::Point origin{};  // the laid-out path's top-left corner in the overlay
  ui::Point target{};  // where the stones fly to
  MVFlightMotion motion = MVFlightMotion::Gather{};
  double t = 0;

  ui::View body(ui::Context& ctx) const;
  // Draws the frame at `t` into a canvas (what the view's canvas does).
  void draw(ui::GraphicsContext& ctx) const;
};

}  // namespace MarvaneCalendar
