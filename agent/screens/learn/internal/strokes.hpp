#pragma once

// The strokes the learning views draw their rings, roads and links with.

#include <utility>
#include <vector>

#include "agent/ui/path.hpp"

namespace MarvaneLearn::internal {

inline ui::StrokeStyle strokeOf(double width, ui::LineCap cap = ui::LineCap::butt,
                                std::vector<double> dash = {}) {
  ui::StrokeStyle style;
  style.lineWidth = width;
  style.lineCap = cap;
  style.dash = std::move(dash);
  return style;
}

}  // namespace MarvaneLearn::internal
