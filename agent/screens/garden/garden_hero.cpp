/*
 * Assembles the hero's column of words and hands it, with the caller's mascot, to the shared
 * garden card. Body looks up the display face once from the app language and passes it to the
 * total, so that the number and its unit are set in the same face.
 */
#include "agent/screens/garden/garden_hero.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/garden/garden_eyebrow.hpp"
#include "agent/screens/garden/internal/garden_card.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

ui::View heroTotal(const MVGardenHero& hero, const std::string& face) {
  // At the base size the number may shrink from 52 to about 31 points to stay on its line; the
  // unit has no such allowance.
  const ui::View total = ui::Text(hero.total)
                             .font(mvFont(face, 52, ui::TextStyle::largeTitle))
                             .foregroundStyle(MVColor::text)
                             .lineLimit(1)
                             .modifier(ui::minimumScaleFactor(0.6));
  const ui::View unit = ui::Text(hero.unit)
                            .font(mvFont(face, 20, ui::TextStyle::title3))
                            .foregroundStyle(MVColor::text);
  // Both arrangements hold the same two views, and the row is preferred because it comes first.
  // Only the width is tested, so a lack of height does not bring in the column.
  return ui::ViewThatFits(
      {ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 6},
                  {total, unit}),
       ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0}, {total, unit})},
      {.horizontal = true, .vertical = false});
}

}  // namespace

ui::View MVGardenHero::body(ui::Context& ctx) const {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  const ui::View words = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
      {MVGardenEyebrow{.text = eyebrow, .color = MVColor::leafInk}, heroTotal(*this, face),
       ui::Text(line)
           .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
           .foregroundStyle(MVColor::text3)});
  // The visible texts are left out of accessibility, so the description has to carry everything
  // that should be spoken.
  return internal::gardenCard(ctx, words, ember)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description);
}

}  // namespace MarvaneGarden
