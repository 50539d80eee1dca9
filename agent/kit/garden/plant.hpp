#pragma once

// A streak's plant at its stage, drawn from the plant art, optionally standing in its clay or
// gold pot; and the still picture of a leafy plant in a clay pot. Both are hidden from
// accessibility: the view that shows them says what they stand for.
//
//   MVPlant{.stage = MVPlantStage::bloom, .width = 70, .pot = MVPlantPot::clay}
//   MVGardenPotStill{.height = 80}
//
// A plant frame is `width` wide and height(stage, width, pot) tall; views that lay plants out
// without embedding MVPlant use the same height.

#include "agent/kit/garden/plant_art.hpp"
#include "agent/kit/garden/plant_stage.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVPlant {
  MVPlantStage stage = MVPlantStage::seed;
  double width = 120;  // points; one plant unit is width ÷ 120
  MVPlantPot pot = MVPlantPot::none;

  // width × (140 with a pot, else 100, plus the stage's rise) ÷ 120, rounded to whole
  // points with halves away from zero; 0 for a width that is no positive number.
  static double height(MVPlantStage stage, double width, bool pot);

  ui::View body(ui::Context& ctx) const;
};

struct MVGardenPotStill {
  double height = 158;  // points; the picture is height × 120 ÷ 158 wide

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
