#pragma once

// Three sparkles over the growth stage, each pulsing between a quarter and full brightness on
// a 2.4 s cycle, the second and third ahead of the first. Still and bright under reduce motion
// or a frozen moment.
//
//   MVStageSparkles{.top = 96}

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVStageSparkles {
  double top = 0;  // the height the sparkles are placed from

  // A sparkle's opacity `ms` into its cycle (its phase included): 0.25 at the start, 1 half way.
  static double opacity(double ms);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
