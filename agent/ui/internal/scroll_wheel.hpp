#pragma once

// The input router's way into scroll views (scrolling.cpp), which it knows only as nodes.

#include "agent/ui/geometry.hpp"

namespace ui {
class Node;
}

namespace ui::internal {

// A view other than a scroll view that takes the wheel (a feed, feed_scroller.hpp): asked
// on the way up from the view under the pointer, with the distances as they came, also a
// touchpad's stop event of no distance; whether it took the event.
class WheelTarget {
 public:
  virtual bool takeWheel(double dx, double dy, double now) const = 0;

 protected:
  ~WheelTarget() = default;
};

// Moves the innermost scroll view around `hit` that can move along the main axis of
// (`dx`, `dy`) by that many points, at `now` on the motion clock; whether one could.
bool scrollWheel(const Node& hit, double dx, double dy, double now);

}  // namespace ui::internal
