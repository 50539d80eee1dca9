/*
 * Lays out a value and a tinted symbol on one line with the label below, then wraps the whole in
 * the shared raised surface. The hue picks a pair of colours, one for the symbol and one for the
 * tile behind it, and the app's language picks the font of the value.
 */
#include "agent/screens/urge/stat_card.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/urge/internal/raised_surface.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kStatTileSide = 26;
constexpr double kStatTileRadius = 8;
constexpr double kStatMinHeight = 104;

}  // namespace

ui::View MVStatCard::body(ui::Context& ctx) const {
  const MVIconTile::Colors colours = MVIconTile::colors(hue);
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  // The value may shrink to 0.7 of its size, from 24 to 16.8, to stay on its single line beside
  // the symbol.
  const ui::View top =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                 {ui::Text(value)
                      .font(mvFont(display, 24, ui::TextStyle::title2))
                      .foregroundStyle(MVColor::text)
                      .lineLimit(1)
                      .modifier(ui::minimumScaleFactor(0.7)),
                  ui::Spacer(0),
                  ui::Symbol(systemImage)
                      .font(mvSystemFont(13, ui::FontWeight::bold))
                      .foregroundStyle(colours.ink)
                      .frame(kStatTileSide, kStatTileSide)
                      .background(ui::fill(ui::RoundedRectangle(kStatTileRadius), colours.tint)
                                      .accessibilityIdentifier("stat.tile"))});
  // The frame goes round the padding, so the minimum height of 104 includes 12 above and below and
  // leaves 80 for the content. The last spacer takes up spare height under the label. Combining
  // the children lets the value and label be read as one element.
  return internal::raisedSurface(
             ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                        {top,
                         ui::Text(label)
                             .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                             .foregroundStyle(MVColor::text2)
                             .fixedSize({.horizontal = false, .vertical = true}),
                         ui::Spacer(0)})
                 .padding(12)
                 .frame({.maxWidth = ui::infinity,
                         .minHeight = kStatMinHeight,
                         .alignment = ui::Alignment::topLeading()}))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneUrge
