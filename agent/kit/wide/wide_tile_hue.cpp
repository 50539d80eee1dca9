/*
 * Picks the tint and ink for a tile's hue: brand and night have pairs of their own here, and any
 * other hue takes the icon tile's.
 */
#include "agent/kit/wide/wide_tile_hue.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign {

MVWideTileColors wideTileColors(MVIconTile::Hue hue) {
  switch (hue) {
    case MVIconTile::Hue::brand:
      return {MVColor::wash, MVColor::ink};
    case MVIconTile::Hue::night:
      return {MVColor::nightTint, MVColor::nightInk};
    default:
      break;
  }
  const MVIconTile::Colors c = MVIconTile::colors(hue);
  return {c.tint, c.ink};
}

}  // namespace MarvaneDesign
