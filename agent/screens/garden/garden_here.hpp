#pragma once

// Where the user stands: the plant of their stage in its pot beside a title, what lies ahead
// and, when given, the odds; read as one element of its words.
//
//   MVGardenHere{.stage = MVPlantStage::bud, .title = "A bud on day 21",
//                .ahead = "9 days to bloom", .odds = "Most buds bloom"}

#include <optional>
#include <string>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenHere {
  MarvaneDesign::MVPlantStage stage = MarvaneDesign::MVPlantStage::seed;
  std::string title;
  std::string ahead;
  std::optional<std::string> odds{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
