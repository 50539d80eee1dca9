#pragma once

// The golden glow behind a glowing friend's face: a radial fade from the centre, filling its
// frame, silent and never taking clicks.
//
//   MVSparkGlow{.strength = 0.8}.frame(70.4, 70.4)

#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVSparkGlow {
  double strength = 1;  // the centre's opacity is 0.55 of it; no number is none

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
