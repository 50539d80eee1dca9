#pragma once

// The slip flow's next goal on a raised card: the mascot's flame at a stage, the goal and the
// stage's name, a green progress bar and a line of explanation, read as one element.
//
//   MVGoalCard{.title = "Reach a glow", .stageName = "Glow", .stage = EmberStage::glow,
//              .progress = 3.0 / 7, .line = "4 more days to your next stage"}

#include <string>

#include "agent/core/ember_stage.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVGoalCard {
  std::string title{};
  std::string stageName{};
  MarvaneCore::EmberStage stage = MarvaneCore::EmberStage::spark;
  double progress = 0;  // drawn within 0…1; one that is no number is none
  std::string line{};   // wraps

  // The share of the bar filled for `progress`.
  static double filled(double progress);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
