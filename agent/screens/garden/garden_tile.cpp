/*
 * Stacks a value over its label and derives the tile's proportions from the value's type size. The
 * size is checked first, then picks one of two steps for label size and side padding, while the
 * value's typeface follows the app language in the environment.
 */
#include "agent/screens/garden/garden_tile.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/garden/internal/finite.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneGarden {

ui::View MVGardenTile::body(ui::Context& ctx) const {
  using namespace MarvaneDesign;
  // A NaN, infinite or negative size becomes 24, which also selects the smaller step.
  const double points = internal::measureOr(size, 24);
  // For example, 28 gives a 12.5 label and 10 points at the sides, while 25.9 gives 12 and 8.
  const bool large = points >= 26;
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  const double side = large ? 10 : 8;
  return ui::VStack(
             {.spacing = 2},
             {ui::Text(value)
                  .font(mvFont(face, points, ui::TextStyle::title))
                  .foregroundStyle(MVColor::text)
                  .lineLimit(1)
                  .modifier(ui::minimumScaleFactor(0.6)),
              ui::Text(label)
                  .font(mvFont(MVFace::nunitoExtraBold, large ? 12.5 : 12, ui::TextStyle::caption))
                  .foregroundStyle(MVColor::text3)
                  .multilineTextAlignment(ui::TextAlignment::center)
                  .fixedSize({.horizontal = false, .vertical = true})})
      .padding({.top = 12, .leading = side, .bottom = 12, .trailing = side})
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::fill(ui::RoundedRectangle(20), MVColor::sunk))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneGarden
