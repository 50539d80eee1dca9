/*
 * Sets a thread glyph in ink on a rounded tile, taking side, corner radius, glyph side and stroke
 * together from one table by size.
 */
#include "agent/kit/threads/community_tile.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign {

MVCommunityTile::Metrics MVCommunityTile::metrics(Size size) {
  switch (size) {
    case Size::row:
      return {44, 12, 22, 1.8};
    case Size::compact:
    // band measures the same as compact; body tells them apart by the tile's colour.
    case Size::band:
      return {40, 12, 20, 1.8};
    case Size::hero:
      return {72, 20, 40, 1.6};
  }
  // Reached only by a value outside the enumeration, which is measured as a row.
  return {44, 12, 22, 1.8};
}

ui::View MVCommunityTile::body(ui::Context&) const {
  const Metrics m = metrics(size);
  return ui::View(MVThreadGlyph{icon, m.glyph, m.stroke, MVColor::ink})
      .frame(m.side, m.side)
      .background(ui::fill(ui::RoundedRectangle(m.radius),
                           size == Size::band ? MVColor::surface : MVColor::brandTint))
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
