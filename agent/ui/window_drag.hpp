#pragma once

// Moving a window by its background: a primary press that reaches none of the views that
// take presses (controls, taps, drags, long presses) picks the window up, and the pointer
// carries it until the button is released. Both window hosts use it for windows whose spec
// asks for it (WindowSpec::movableByBackground).
//
//   if (spec.movableByBackground && drag.begin(views, inWindow, onDesktop, frame.origin()))
//     return;                                // the views never see this press
//   if (auto origin = drag.move(onDesktop)) moveWindowTo(*origin);
//   drag.end();

#include <optional>

#include "agent/ui/geometry.hpp"

namespace ui {

class ViewHost;

// Whether a primary press at `p` (the host's points) reaches a view that takes presses.
bool pressReachesViews(const ViewHost& views, Point p);

class WindowDrag {
 public:
  // Picks the window up when a press at `inWindow` reaches no view that takes presses;
  // `onDesktop` is the same point on the desktop, `origin` the window's. Returns whether it
  // did.
  bool begin(const ViewHost& views, Point inWindow, Point onDesktop, Point origin);
  // Where the window's origin goes with the pointer at `onDesktop`; none when not dragging.
  std::optional<Point> move(Point onDesktop) const;
  void end() { start_.reset(); }
  bool active() const { return start_.has_value(); }

 private:
  struct Start {
    Point pointer;
    Point origin;
  };
  std::optional<Start> start_;
};

}  // namespace ui
