#pragma once

// Scroll movements that run on the motion clock, as pure functions of the time: a glide
// to a target along a curve, and the coasting of a flick after the touchpad lets go.
//
//   ui::ScrollGlide g{.from = 0, .to = 300, .curve = ui::feedGlideCurve(0.22), .start = now};
//   double y = g.offsetAt(now + 0.1);  // part of the way
//   bool over = g.doneAt(now + 0.22);  // true: it rests at 300

#include <optional>

#include "agent/ui/geometry.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// The feed's glide: quick to start, long to settle.
inline Animation feedGlideCurve(double seconds) {
  return Animation::timingCurve(0.2, 0, 0, 1, seconds);
}

struct ScrollGlide {
  double from = 0;
  double to = 0;
  Animation curve = feedGlideCurve(0.22);  // its duration is the glide's
  double start = 0;                        // on the motion clock
  double offsetAt(double now) const;
  bool doneAt(double now) const;
};

// Coasting at `velocity` (points per second) from `start`, slowing by `deceleration`
// until it stops.
struct ScrollMomentum {
  double velocity = 0;
  double start = 0;
  double deceleration = kDragDeceleration;
  double distanceAt(double now) const;
  bool doneAt(double now) const;
};

}  // namespace ui
