#pragma once

// A squeeze the user gives a view by dragging across it: the view widens, flattens onto
// its bottom edge and slides a little with the pointer, then springs back with a bounce
// when let go. The owner hears when a squeeze starts and when it is released.
//
//   mvSquish(mascot, [&] { mood.squeezed(); }, [&] { mood.released(); })
//
// A press that moves less than 4 points is no squeeze. With reduce motion on the
// callbacks still come, but the view keeps its shape.

#include <functional>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVSquish {
  // How the view is drawn for a pull (points of horizontal drag) towards a side (±1).
  struct Shape {
    double scaleX = 1, scaleY = 1;
    double offsetX = 0;
    friend bool operator==(const Shape&, const Shape&) = default;
  };
  static Shape shape(double pull, double side);
  // The bouncing return to rest: mass 1, stiffness 300, damping 9, from rest.
  static ui::Animation releaseSpring();
  static constexpr double minimumDistance = 4;

  ui::View content;
  std::function<void()> onStart;
  std::function<void()> onRelease;

  ui::View body(ui::Context& ctx) const;
};

ui::View mvSquish(ui::View content, std::function<void()> onStart, std::function<void()> onRelease);

}  // namespace MarvaneDesign
