#pragma once

// The picture at the top of a pot sheet: the stretch's plant in its pot on a hill, a glow
// behind it, the day count on the pot and, with a ribbon, its chip stamped onto the corner.
// As the sheet opens the plant grows out of nothing, a ring and a burst of confetti (sparkles
// for the best stretch) fly off it and the chip lands; all of it a pure function of `time`.
//
//   MVPotPlot{.stage = MVPlantStage::bloom, .days = 34, .ribbon = MVPotRibbon::best,
//             .ribbonText = "Best", .description = "Best stretch, 34 days",
//             .time = gardenMilliseconds(clock.now() - opened)}

#include <cstdint>
#include <optional>
#include <string>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/screens/garden/pot_motion.hpp"
#include "agent/screens/garden/pot_ribbon.hpp"
#include "agent/screens/garden/pot_sheet_motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVPotPlot {
  MarvaneDesign::MVPlantStage stage = MarvaneDesign::MVPlantStage::seed;
  std::int64_t days = 0;                    // written on the pot in decimal digits
  std::optional<MVPotRibbon> ribbon{};      // picks the card's hue; the best also gilds the pot
  std::optional<std::string> ribbonText{};  // the chip shows only with a ribbon too
  std::string description;
  double time = MVPotSheetTimes::settled;  // milliseconds since the sheet appeared

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
