/*
 * Draws each figure as a card with a tinted symbol tile, a value and a label, and sets the cards
 * in a row. Tile and row work together for equal heights: the tile accepts any height it is
 * offered, and the row fixes that height to what its content needs.
 */
#include "agent/screens/profile/profile_stats.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kStatGap = 12;
constexpr double kStatSymbol = 19;
constexpr double kStatTile = 42;
constexpr double kStatTileRadius = 13;
constexpr double kStatValue = 28;
constexpr double kStatLabel = 13;
constexpr double kStatPadding = 12;
constexpr double kStatRadius = 20;
constexpr double kStatBorder = 2;
// The lip is a copy of the card shape shifted down by this much behind the face, so just its lower
// edge shows. The same amount is padded below, because an offset takes no layout space and the lip
// would otherwise overlap what follows.
constexpr double kStatLip = 4;
}  // namespace

ui::View MVProfileStat::body(ui::Context&) const {
  const auto colors = MVIconTile::colors(hue);
  // The font is held in a variable because its design is set to rounded as a separate step.
  ui::Font symbol = mvSystemFont(kStatSymbol, ui::FontWeight::bold);
  symbol.design = ui::FontDesign::rounded;
  // One shape serves the face, the border and the lip, which keeps their corners matched.
  const ui::Shape card = ui::RoundedRectangle(kStatRadius);
  return ui::HStack(
             {.spacing = kStatGap},
             {ui::Symbol(systemImage)
                  .font(symbol)
                  .foregroundStyle(colors.ink)
                  .frame(kStatTile, kStatTile)
                  .background(ui::fill(ui::RoundedRectangle(kStatTileRadius), colors.tint))
                  .accessibilityHidden(),
              ui::VStack(
                  {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                  {ui::Text(value)
                       .font(mvFont(MVFace::fredokaSemiBold, kStatValue, ui::TextStyle::title))
                       .monospacedDigit()
                       .foregroundStyle(MVColor::text)
                       .lineLimit(1),
                   ui::Text(label)
                       .font(mvFont(MVFace::nunitoExtraBold, kStatLabel, ui::TextStyle::footnote))
                       .foregroundStyle(labelInk.value_or(MVColor::text3))
                       .lineLimit(2)})
                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding(kStatPadding)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::leading()})
      .background(ui::fill(card, MVColor::surface).accessibilityIdentifier("stat-face"))
      .overlay(ui::strokeBorder(card, MVColor::line, kStatBorder).allowsHitTesting(false))
      .background(
          ui::fill(card, MVColor::line).offset(0, kStatLip).accessibilityIdentifier("stat-lip"),
          ui::Alignment::top())
      .padding(ui::Edges::only(ui::Edge::bottom), kStatLip)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// Fixing the vertical size is what stops the tiles' unlimited maximum height from filling the
// page. If one tile needs 70 and another 86, the row is 86 high and both stretch to it.
ui::View mvProfileStats(std::vector<ui::View> tiles) {
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = kStatGap},
                    std::move(tiles))
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace MarvaneProfile
