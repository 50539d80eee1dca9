#pragma once

// The green chip that pops in when the user climbs places on the board: an arrow and the
// number, scaled in with the back curve's overshoot as the caller's `pop` runs from 0 to 1.
// Hidden from accessibility.
//
//   MVClimbChip{.places = 3, .pop = progress}

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVClimbChip {
  int places = 0;
  double pop = 1;  // 0 hidden … 1 settled; a value that is no number reads as settled

  double scale() const;
  double opacity() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
