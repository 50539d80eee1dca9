#pragma once

// A pot sheet's growth line: one small plant per stage along the stretch's way, their labels
// under them, joined by a track whose green shows how far the stretch has grown. The steps
// pop in one after another as the sheet opens (`time`, milliseconds since it appeared).
//
//   MVGrowthLine{.steps = {{bud, "Day 14"}, {bloom, "Day 30"}, {double_, "Day 60", true}},
//                .along = 0.4, .time = ms, .description = "Bloom, 40 % of the way to the next"}

#include <string>
#include <vector>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/screens/garden/pot_sheet_motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGrowthStep {
  MarvaneDesign::MVPlantStage stage = MarvaneDesign::MVPlantStage::seed;
  std::string label;   // the words under the step, its day for example
  bool ahead = false;  // the stretch has yet to reach it
  friend bool operator==(const MVGrowthStep&, const MVGrowthStep&) = default;
};

struct MVGrowthLine {
  std::vector<MVGrowthStep> steps;  // reached ones first, then those ahead
  double along = 0;  // from the last reached step toward the next, 0…1 (more counts as 1)
  double time = MVPotSheetTimes::settled;
  std::string description;

  // The index of the last reached step (0 when none is); the track fills up to `position`.
  static std::size_t current(const std::vector<MVGrowthStep>& steps);
  static double position(const std::vector<MVGrowthStep>& steps, double along);
  // The height of the tallest step plant, 34 points wide without a pot; 28 without steps.
  static double rowHeight(const std::vector<MVGrowthStep>& steps);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
