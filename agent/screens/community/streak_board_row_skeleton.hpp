#pragma once

// A leaderboard row while the board loads: the rank's space, a grey face and two grey bars.
// Hidden from accessibility and still: the screen breathes it (mvLoadingPulse), alone or a
// list of them together.
//
//   mvLoadingPulse(ui::VStack({.spacing = 0}, {MVBoardRowSkeleton{}, MVBoardRowSkeleton{}}))

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVBoardRowSkeleton {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
