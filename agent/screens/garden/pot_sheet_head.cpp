/*
 * Stacks the sheet's four texts in one column that takes the full width offered. The order of the
 * list is the order on screen. The last line's 6 points of top padding add to the stack's spacing
 * of 3, so it stands 9 below the dates.
 */
#include "agent/screens/garden/pot_sheet_head.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/garden/garden_eyebrow.hpp"
#include "agent/screens/garden/internal/page_text.hpp"

namespace MarvaneGarden {

ui::View MVPotSheetHead::body(ui::Context& ctx) const {
  using namespace MarvaneDesign;
  // The display face depends on the app language in the environment, so it is looked up at each
  // build instead of being a constant.
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  return ui::VStack({.spacing = 3},
                    {MVGardenEyebrow{.text = name, .color = MVColor::leafInk},
                     ui::Text(days)
                         .font(mvFont(face, 34, ui::TextStyle::largeTitle))
                         .foregroundStyle(MVColor::text)
                         .lineLimit(1)
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     internal::detailLine(dates).multilineTextAlignment(ui::TextAlignment::center),
                     internal::wrapping(
                         internal::bodyLine(line).multilineTextAlignment(ui::TextAlignment::center))
                         .padding(ui::Edges::only(ui::Edge::top), 6)
                         .padding(ui::Edges::horizontal(), 8)})
      .frame({.maxWidth = ui::infinity});
}

}  // namespace MarvaneGarden
