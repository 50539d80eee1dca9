#pragma once

// One bed of the garden: the stage's plant, its name and range, a bar of its share of
// everyone and its count, with a chip and a violet wash where the viewer's own plant stands.
// A tap calls `action`.
//
//   MVGardenBed{.stage = MVPlantStage::bloom, .name = "Bloom", .range = "Days 30 to 59",
//               .count = "1,204", .share = 0.18, .mine = true, .youLabel = "You",
//               .description = "Bloom, 1,204 plants, yours", .action = [&] { open(bloom); }}

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenBed {
  MarvaneDesign::MVPlantStage stage = MarvaneDesign::MVPlantStage::seed;
  std::string name;
  std::string range;
  std::optional<std::string> count{};  // none: `zeroText`
  std::string zeroText;
  double share = 0;  // of everyone; the bar shows from above 0, at least 2 % of it
  bool mine = false;
  std::string youLabel;
  std::string description;
  std::optional<double> fill{};  // how far the bar has grown, 0…1; none: all of it
  std::function<void()> action{};

  // The bar's width as a share of the row's, and how far it is grown.
  static double barWidthShare(double share);
  static double grown(std::optional<double> fill);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
