/*
 * Stacks a potted plant, a title and a detail line into one column, taking all its words from the
 * caller and only the typeface from the environment.
 */
#include "agent/screens/garden/stage_sheet_head.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/garden/plant.hpp"
#include "agent/screens/garden/internal/page_text.hpp"

namespace MarvaneGarden {

ui::View MVStageSheetHead::body(ui::Context& ctx) const {
  using namespace MarvaneDesign;
  // The face depends on the app's language, so it is looked up on each build instead of being
  // fixed.
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  return ui::VStack({.spacing = 12}, {MVPlant{.stage = stage, .width = 84, .pot = MVPlantPot::clay},
                                      ui::Text(name)
                                          .font(mvFont(face, 28, ui::TextStyle::title))
                                          .foregroundStyle(MVColor::text)
                                          .accessibilityAddTraits(ui::AccessibilityTrait::header),
                                      internal::detailLine(range)})
      .frame({.maxWidth = ui::infinity});
}

}  // namespace MarvaneGarden
