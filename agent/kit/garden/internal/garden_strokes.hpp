#pragma once

// The two small makers the garden's drawings share: a stroke of a width and cap, and the
// ellipse inscribed in a rectangle, in the drawing's design units.

#include "agent/ui/path.hpp"

namespace MarvaneDesign::garden {

inline ui::StrokeStyle strokeOf(double width, ui::LineCap cap = ui::LineCap::butt) {
  ui::StrokeStyle style;
  style.lineWidth = width;
  style.lineCap = cap;
  return style;
}

inline ui::Path ellipseIn(double x, double y, double w, double h) {
  ui::Path p;
  p.addEllipse({x, y, w, h});
  return p;
}

}  // namespace MarvaneDesign::garden
