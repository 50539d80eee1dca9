/*
 * Lays a clay-potted seed beside a small line of text that takes the rest of the row's width, then
 * combines the two into one accessibility element so the seed is not announced on its own.
 */
#include "agent/screens/garden/garden_seeds.hpp"

#include "agent/kit/garden/plant.hpp"
#include "agent/screens/garden/internal/page_text.hpp"

namespace MarvaneGarden {

ui::View MVGardenSeeds::body(ui::Context&) const {
  using namespace MarvaneDesign;
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                    {MVPlant{.stage = MVPlantStage::seed, .width = 30, .pot = MVPlantPot::clay},
                     internal::smallLine(text).frame(
                         {.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding(ui::Edges::horizontal(), 4)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneGarden
