#pragma once

// The dotted tear line of a ticket, `at` below the top of its frame and `from` in from each
// side: round dots 9.1 points apart. Hidden from accessibility.
//
//   MVTearLine{.at = seam, .from = 26}

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVTearLine {
  double at = 0;
  double from = 26;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
