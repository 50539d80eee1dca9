/*
 * Fixes sizes, fonts and the title's colour here, while callers pass in what differs: the tile's
 * ink and tint, and a line view they have already styled.
 */
#pragma once

// What the fact card and the fact row share: the symbol tile and the title over its line.

#include <string>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge::internal {

inline constexpr double kFactTileSide = 38;
inline constexpr double kFactTileRadius = 12;

// The frame comes before the background, so the tint fills the whole 38 point square and not just
// the symbol's own bounds.
inline ui::View factTile(const std::string& symbol, const ui::Color& ink, const ui::Color& tint) {
  return ui::Symbol(symbol)
      .font(MarvaneDesign::mvSystemFont(18, ui::FontWeight::bold))
      .foregroundStyle(ink)
      .frame(kFactTileSide, kFactTileSide)
      .background(ui::fill(ui::RoundedRectangle(kFactTileRadius), tint)
                      .accessibilityIdentifier("fact.tile"));
}

// The frame takes all the width offered and aligns to the leading edge, so short texts stay next
// to the tile.
inline ui::View factTexts(const std::string& title, ui::View lineText) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                    {ui::Text(title)
                         .font(MarvaneDesign::mvFont(MarvaneDesign::MVFace::nunitoBlack, 15,
                                                     ui::TextStyle::callout))
                         .foregroundStyle(MarvaneDesign::MVColor::text),
                     std::move(lineText)})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityIdentifier("fact.texts");
}

}  // namespace MarvaneUrge::internal
