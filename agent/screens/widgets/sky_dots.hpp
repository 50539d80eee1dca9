#pragma once

// Four little skies side by side (morning, day, evening, night), shown in the look menu when a
// widget has no look to choose. Silent.
//
//   MVSkyDots{}

#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVSkyDots {
  static constexpr double kDot = 16;
  static constexpr double kGap = 4;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
