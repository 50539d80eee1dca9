/*
 * Draws cards, icon tiles and row dividers from fixed colour tables. A card or tile first looks up
 * its colours by look or hue, then builds its layers from them. In a card, an empty border or lip
 * means that the layer is left out, and a missing lip also takes away its extra height.
 */
#include "agent/kit/design/controls/card.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/measures.hpp"

namespace MarvaneDesign {

MVCard::Colors MVCard::colors(Look look) {
  switch (look) {
    case Look::standard:
      return {MVColor::surface, MVColor::line, MVColor::line};
    case Look::selected:
      return {MVColor::brandTint, MVColor::brand, MVColor::brandLip};
    case Look::flat:
      return {MVColor::surface, std::nullopt, std::nullopt};
    case Look::wash:
      break;
  }
  // The wash look ends up here. Its fill is a gradient, which is why the fill is a shape style
  // while border and lip are plain colours.
  return {ui::LinearGradient::of({MVColor::wash2, MVColor::surface}, ui::UnitPoint::topLeading(),
                                 ui::UnitPoint::bottomTrailing()),
          std::nullopt, std::nullopt};
}

ui::View MVCard::body(ui::Context&) const {
  const Colors c = colors(look);
  const ui::Shape shape = ui::RoundedRectangle(radius);
  // The padding and the full-width frame come before the background, so the face covers both and
  // not just the content.
  ui::View v = content.padding(padding)
                   .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                   .background(ui::fill(shape, c.fill).accessibilityIdentifier("card-face"));
  if (c.border)
    v = v.overlay(
        ui::strokeBorder(shape, *c.border, MVDepth::border)
            .accessibilityIdentifier("card-border")
            .allowsHitTesting(false));  // drawn over the content, it must not take its clicks
  // The lip is added as a background after the face and border, so it lies behind them, shifted
  // down. The shift does not change the layout, so the bottom padding makes room for it: a face
  // 100 points high gives a card of 104.
  if (c.lip)
    v = v.background(
             ui::fill(shape, *c.lip).accessibilityIdentifier("card-lip").offset(0, MVDepth::lip),
             ui::Alignment::top())
            .padding(ui::Edges::only(ui::Edge::bottom), MVDepth::lip);
  return v;
}

MVIconTile::Colors MVIconTile::colors(Hue hue) {
  switch (hue) {
    case Hue::brand:
      return {MVColor::brandTint, MVColor::ink, MVColor::brand};
    case Hue::leaf:
      return {MVColor::leafTint, MVColor::leafInk, MVColor::leaf};
    case Hue::sun:
      return {MVColor::sunTint, MVColor::sunInk, MVColor::sun};
    case Hue::coral:
      return {MVColor::coralTint, MVColor::coralInk, MVColor::coral};
    case Hue::sky:
      return {MVColor::skyTint, MVColor::skyInk, MVColor::sky};
    case Hue::night:
      break;
  }
  // Night is handled after the switch, so the function returns a value on every path.
  return {MVColor::nightTint, MVColor::nightInk, MVColor::night};
}

ui::View MVIconTile::body(ui::Context&) const {
  const Colors c = colors(hue);
  // The tile starts as an empty view and is filled by the switch. A new look needs its own case,
  // or nothing would be assigned here.
  ui::View tile;
  switch (look) {
    case Look::tint:
      tile = ui::Symbol(systemName)
                 .font(mvSystemFont(19, ui::FontWeight::bold))
                 .foregroundStyle(c.ink)
                 .frame(40, 40)
                 .background(ui::fill(ui::RoundedRectangle(12), c.tint));
      break;
    // The solid look uses the strong fill with the onBrand colour for its symbol, so the hue's ink
    // plays no part in it.
    case Look::solid:
      tile = ui::Symbol(systemName)
                 .font(mvSystemFont(20, ui::FontWeight::semibold))
                 .foregroundStyle(MVColor::onBrand)
                 .frame(44, 44)
                 .background(ui::fill(ui::RoundedRectangle(12), c.solid));
      break;
    case Look::badge:
      tile = ui::Symbol(systemName)
                 .font(mvSystemFont(26, ui::FontWeight::bold))
                 .foregroundStyle(c.ink)
                 .frame(56, 56)
                 .background(ui::fill(ui::Circle(), c.tint));
      break;
  }
  // The symbol is hidden from assistive technologies in every look, so the text beside it has to
  // carry the meaning.
  return tile.accessibilityHidden();
}

ui::View MVRowDivider() {
  // Equal minimum and maximum heights hold the rule at 2 points, and a radius of 1, half of that,
  // rounds its ends.
  return ui::fill(ui::RoundedRectangle(1), MVColor::divider)
      .frame({.maxWidth = ui::infinity, .minHeight = 2, .maxHeight = 2});
}

}  // namespace MarvaneDesign
