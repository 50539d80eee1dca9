#include "agent/screens/garden/seed_bed.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/garden/plant.hpp"
#include "agent/screens/garden/internal/pot_card.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

ui::View seedBedBar(double width, double height, double opacity) {
  return ui::fill(ui::Capsule(), MVColor::sunk).frame(width, height).opacity(opacity);
}

}  // namespace

ui::View MVSeedBed::body(ui::Context&) const {
  // NaN is caught first because std::clamp would let it through to the opacities.
  const double b = std::isnan(breath) ? 0 : std::clamp(breath, 0.0, 1.0);
  // The bars run from 0.5 to 1, the plant from 0.55 to 1: at breath 0.4 they stand at 0.7 and
  // 0.73.
  const double bars = 0.5 + 0.5 * b;
  return internal::potCardContent(
             ui::VStack({.spacing = 8}, {ui::View(MVPlant{.stage = MVPlantStage::seed,
                                                          .width = 70,
                                                          .pot = MVPlantPot::clay})
                                             .opacity(0.55 + 0.45 * b),
                                         seedBedBar(54, 12, bars), seedBedBar(40, 9, bars)}))
      .background(internal::potCardShape(MVColor::line, MVColor::line))
      .accessibilityHidden();
}

}  // namespace MarvaneGarden
