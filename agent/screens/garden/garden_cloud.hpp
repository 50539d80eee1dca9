#pragma once

// A cloud for the garden's sky, 84 × 36, moved 4 points right per unit of `drift` (the caller
// animates it; negative moves it left). It says nothing.
//
//   MVGardenCloud{.drift = sway}

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenCloud {
  double drift = 0;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
