/*
 * Lays out one reason as a tile and a title on the shared night card. The body picks the display
 * font from the app language, and reasonTile builds the symbol with its backing. The height starts
 * from a minimum and follows the title from there.
 */
#include "agent/screens/urge/reason_card.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/urge/night_card_background.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kReasonTileSide = 52;
constexpr double kReasonTileRadius = 16;
// The tile with its padding needs 14 + 52 + 14 = 80 points, so this minimum is what sets the
// height of a card with a short title.
constexpr double kReasonCardMinHeight = 88;

ui::View reasonTile(const std::string& systemImage) {
  return ui::Symbol(systemImage)
      .font(mvSystemFont(24, ui::FontWeight::semibold))
      .foregroundStyle(MVColor::moon)
      .frame(kReasonTileSide, kReasonTileSide)
      .background(ui::fill(ui::RoundedRectangle(kReasonTileRadius), MVColor::night700)
                      .accessibilityIdentifier("reason.tile"));
}

}  // namespace

ui::View MVReasonCard::body(ui::Context& ctx) const {
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  // The order of the modifiers matters: padding and minimum height come before the background, so
  // the card is drawn around both. The spacer takes the width left over, which keeps the tile and
  // title at the leading edge.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 16},
                    {reasonTile(systemImage),
                     ui::Text(title)
                         .font(mvFont(display, 23, ui::TextStyle::title2))
                         .foregroundStyle(ui::Color::white())
                         .lineLimit(std::nullopt)
                         // Every line shows, even on a page short of room: the card grows.
                         .fixedSize({.horizontal = false, .vertical = true}),
                     ui::Spacer(0)})
      .padding({.top = 14, .leading = 18, .bottom = 14, .trailing = 18})
      .frame({.minHeight = kReasonCardMinHeight})
      .background(MVNightCardBackground{})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneUrge
