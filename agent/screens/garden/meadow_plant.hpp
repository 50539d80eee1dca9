#pragma once

// One plant of the meadow (everyone's garden in a narrow window): its stage, where it stands
// along its row (0 the strip's left end, 1 its right; not held within them), its row (0 at the
// back to 2 at the front; others count as the nearer end) and how far its ground point moves
// down (8 meadow units per unit, up when negative). The meadow draws them in the order given.
//
//   std::vector<MVMeadowPlant> plants = MVGardenSamples::meadow();   // 28 plants in 3 rows

#include <vector>

#include "agent/kit/garden/plant_stage.hpp"

namespace MarvaneGarden {

struct MVMeadowPlant {
  MarvaneDesign::MVPlantStage stage = MarvaneDesign::MVPlantStage::seed;
  float x = 0;
  int row = 0;
  float nudge = 0;
  friend bool operator==(const MVMeadowPlant&, const MVMeadowPlant&) = default;
};

namespace MVGardenSamples {
// A meadow of 28 plants: 8 at the back, 10 in the middle, 10 in front, the tallest behind.
// Built once, on first use.
const std::vector<MVMeadowPlant>& meadow();
}  // namespace MVGardenSamples

}  // namespace MarvaneGarden
