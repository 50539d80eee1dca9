#pragma once

// Small helpers for the hand-made keyframe tracks of the kit's pieces.

#include <initializer_list>
#include <utility>

#include "agent/ui/motion.hpp"

namespace MarvaneDesign::sheets {

// A segment eased by the cubic Bézier through (x1, y1) and (x2, y2).
inline ui::Keyframe eased(double value, double seconds, ui::Point c1, ui::Point c2) {
  ui::Keyframe k;
  k.value = value;
  k.duration = seconds;
  k.kind = ui::Keyframe::Kind::cubic;
  k.control1 = c1;
  k.control2 = c2;
  return k;
}

// A jump to `value` at once.
inline ui::Keyframe jump(double value) {
  ui::Keyframe k;
  k.value = value;
  k.duration = 0;
  k.kind = ui::Keyframe::Kind::move;
  return k;
}

inline ui::Keyframe linear(double value, double seconds) {
  ui::Keyframe k;
  k.value = value;
  k.duration = seconds;
  return k;
}

}  // namespace MarvaneDesign::sheets
