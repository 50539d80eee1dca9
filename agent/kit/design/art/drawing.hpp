#pragma once

// Small drawing helpers the kit's canvases share (the moments', the garden's), in their
// design units.

#include <algorithm>
#include <numbers>

#include "agent/ui/canvas.hpp"

namespace MarvaneDesign::internal {

inline constexpr double kDegrees = std::numbers::pi / 180;
inline double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

inline ui::StrokeStyle line(double width, ui::LineCap cap = ui::LineCap::butt,
                            ui::LineJoin join = ui::LineJoin::miter) {
  ui::StrokeStyle style;
  style.lineWidth = width;
  style.lineCap = cap;
  style.lineJoin = join;
  return style;
}

inline ui::Path ellipse(double x, double y, double w, double h) {
  ui::Path p;
  p.addEllipse({x, y, w, h});
  return p;
}

inline ui::Path rounded(double x, double y, double w, double h, double r) {
  return ui::roundedRectPath({x, y, w, h}, ui::CornerRadii::all(r),
                             ui::RoundedCornerStyle::continuous);
}

inline ui::Path circle(ui::Point c, double r) { return ellipse(c.x - r, c.y - r, 2 * r, 2 * r); }

// Runs `draw` in a copy of the context's state.
template <class F>
void saved(ui::GraphicsContext& g, F draw) {
  g.save();
  draw();
  g.restore();
}

}  // namespace MarvaneDesign::internal
