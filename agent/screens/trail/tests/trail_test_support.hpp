#pragma once

// What the trail's tests share: a stop's content with its day as its number and words, and where
// a view found in a window is drawn.

#include <string>

#include "agent/screens/trail/trail_layout.hpp"
#include "agent/ui/testing/harness.hpp"

namespace MarvaneTrail::testing {

// A stop of `kind` on `day`: its number is the day, its spoken label "Day <day>".
inline MVTrailNode stopNode(MVTrailKind kind, int day = 7) {
  return {.day = day,
          .kind = kind,
          .number = std::to_string(day),
          .description = "Day " + std::to_string(day)};
}

// The laid-out frame of a found view carried by the offsets around it.
inline ui::Rect drawnAt(const ui::Found& found) {
  const ui::Rect r = found.frame();
  const ui::Point o = found.drawTransform().apply({r.x, r.y});
  return {o.x, o.y, r.width, r.height};
}

}  // namespace MarvaneTrail::testing
