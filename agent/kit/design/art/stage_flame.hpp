#pragma once

// The mascot's flame as an emblem: FlameShape is its two-tongued teardrop outline, fitted to
// any rectangle; MVStageFlame draws a stage's flame in a square, an outer flame in the stage's
// three colours over a core in its top colour, both scaled by the stage and standing on the
// square's bottom edge (a spark is 0.62 of the height, a starfire fills it).
//
//   MVStageFlame{.stage = EmberStage::glow, .size = 40}   // silent: the caller speaks

#include "agent/core/ember_stage.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

ui::Shape FlameShape();

struct MVStageFlame {
  MarvaneCore::EmberStage stage = MarvaneCore::EmberStage::spark;
  double size = 40;  // the square's side; one that is not a finite positive number is 0

  // The stage's scale of the full flame: t / 0.7 + 0.62 of its stage value t.
  static double scale(MarvaneCore::EmberStage stage);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
