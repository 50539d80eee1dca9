#pragma once

// Two mirrored cannons of the kit's confetti firing from the left and right edges, drawn for
// `t` seconds since they fired; nothing before. They take no taps and say nothing.
//
//   MVConfettiCannons{.t = seconds}

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVConfettiCannons {
  double t = 0;  // seconds since the cannons fired

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
