#pragma once

// One burst of the kit's confetti out of a point of the view, drawn for `t` seconds since it
// started; nothing before. It says nothing, and its drawing takes no taps; laid over controls
// it is placed with .allowsHitTesting(false) too, since the layer counts a component's own
// frame as hit.
//
//   ui::View(MVConfettiBurst{.t = seconds, .origin = {0.5, 0.3}}).allowsHitTesting(false)

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVConfettiBurst {
  double t = 0;  // seconds since the burst
  ui::UnitPoint origin = ui::UnitPoint::center();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
