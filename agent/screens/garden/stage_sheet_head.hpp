#pragma once

// The stage sheet's head: the stage's plant in its pot, its name (read as a header) and its
// days.
//
//   MVStageSheetHead{.stage = MVPlantStage::bloom, .name = "Bloom", .range = "Days 30 to 59"}

#include <string>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVStageSheetHead {
  MarvaneDesign::MVPlantStage stage = MarvaneDesign::MVPlantStage::seed;
  std::string name;
  std::string range;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
