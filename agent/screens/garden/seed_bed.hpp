#pragma once

// What stands where a pot will, while the garden's data is not there yet: an empty pot with
// its seed and two text bars, breathing as the caller moves `breath` between 0 and 1. It says
// nothing; the screen that waits says so.
//
//   MVSeedBed{.breath = breathing}

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVSeedBed {
  double breath = 0;  // 0…1

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
