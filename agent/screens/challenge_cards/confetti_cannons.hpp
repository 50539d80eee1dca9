#pragma once

// Two mirrored cannons of the kit's confetti firing from the left and right edges, drawn for
// `t` seconds since they fired; nothing before. They say nothing, and their drawing takes no
// taps; laid over controls they are placed with .allowsHitTesting(false) too, since the layer
// counts a component's own frame as hit.
//
//   ui::View(MVConfettiCannons{.t = seconds}).allowsHitTesting(false)

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVConfettiCannons {
  double t = 0;  // seconds since the cannons fired

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
