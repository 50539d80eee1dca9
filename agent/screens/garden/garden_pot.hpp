#pragma once

// A garden pot: the card that stands for one clean stretch of days, with the plant of its
// stage in a clay pot, a large day count, a caption and, when given, its ribbon chip on the
// top-leading corner. With an action it is a button. Every word and progress comes from the
// caller, who moves `planted` (the pot arriving) or `grow` (the plant reaching its stage)
// from 0 to 1 and leaves them out at rest.
//
//   MVGardenPot{.stage = MVPlantStage::bloom, .days = "34", .sub = "days clean",
//               .ribbon = MVPotRibbon::best, .ribbonText = "Best",
//               .description = "Best stretch, 34 days", .action = [&] { open(stretch); }}

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/screens/garden/pot_ribbon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenPot {
  MarvaneDesign::MVPlantStage stage = MarvaneDesign::MVPlantStage::seed;
  std::string days;  // the large count, as the caller writes it; shrinks to 0.7 before it cuts
  std::string sub;   // the caption under it
  std::optional<MVPotRibbon> ribbon{};  // the chip shows only with its text
  std::optional<std::string> ribbonText{};
  bool growing = false;  // the stretch still grows: the violet lip and border
  std::string description;
  std::optional<double> grow{};     // 0…1 of the growth; none at rest
  std::optional<double> planted{};  // 0…1 of the arrival; none at rest
  std::optional<std::string> clickLabel{};
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
