/*
 * Lays out a row of two parts: a plant in a fixed square and a column of words that takes the
 * remaining width. The words are gathered in a vector first because the odds line is optional,
 * while the title and the line ahead are always present.
 */
#include "agent/screens/garden/garden_here.hpp"

#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/garden/plant.hpp"
#include "agent/screens/garden/internal/page_text.hpp"

namespace MarvaneGarden {

ui::View MVGardenHere::body(ui::Context& ctx) const {
  using namespace MarvaneDesign;
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  std::vector<ui::View> words{
      internal::wrapping(ui::Text(title)
                             .font(mvFont(face, 20, ui::TextStyle::title3))
                             .foregroundStyle(MVColor::text)
                             .accessibilityAddTraits(ui::AccessibilityTrait::header)),
      internal::wrapping(internal::smallLine(ahead))};
  // Absent odds add no entry, so the column gets neither a blank line nor one more 3-point gap.
  if (odds) {
    words.push_back(internal::wrapping(
        ui::Text(*odds)
            .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))
            .foregroundStyle(MVColor::leafInk)));
  }
  // The box is pinned to 72 by 72 points, minimum and maximum alike, with the 56-point plant
  // standing on its bottom. The words thus start 82 points in (72 plus the spacing of 10) whatever
  // the stage.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                    {ui::View(MVPlant{.stage = stage, .width = 56, .pot = MVPlantPot::clay})
                         .frame({.minWidth = 72,
                                 .maxWidth = 72,
                                 .minHeight = 72,
                                 .maxHeight = 72,
                                 .alignment = ui::Alignment::bottom()}),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                                std::move(words))
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneGarden
