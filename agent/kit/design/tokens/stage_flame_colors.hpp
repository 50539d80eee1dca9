#pragma once

// The three colours of a stage's flame emblem, from its tip to its base: the mascot's own
// palette of the stage (agent/core), as colours the kit draws with.
//
//   const MVFlameColors c = flameColors(EmberStage::glow);

#include "agent/core/ember_stage.hpp"
#include "agent/ui/color.hpp"

namespace MarvaneDesign {

struct MVFlameColors {
  ui::Color top;
  ui::Color middle;
  ui::Color bottom;
};

MVFlameColors flameColors(MarvaneCore::EmberStage stage);

}  // namespace MarvaneDesign
