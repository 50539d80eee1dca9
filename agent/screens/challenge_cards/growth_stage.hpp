#pragma once

// The decorated band at the top of the create flow on which the caller's plant stands: a
// wash, a halo, a ground shadow, three twinkling sparkles, and the plant, which springs up
// from the ground each time the stage number changes. Decoration only: hidden from
// accessibility.
//
//   MVGrowthStage{.height = 190, .top = 96, .overlap = 20, .stage = 3, .plant = sprout}

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVGrowthStage {
  double height = 190;  // the stage proper, below the two bands
  double top = 96;      // the band at the top
  double overlap = 0;   // a further band between the top band and the stage
  int stage = 0;        // a new value makes the plant enter again
  ui::View plant = ui::EmptyView();

  // The stage's fit for a height: h / 190, never above 1.
  static double fit(double height);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
