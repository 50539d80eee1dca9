#pragma once

// The (tint, ink) pair of an icon tile's hue as the wide figures and summaries draw it:
// the brand hue on the brand wash, the others on their tints, night on its deep purple.
//
//   const MVWideTileColors c = wideTileColors(MVIconTile::Hue::sky);

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/color.hpp"

namespace MarvaneDesign {

struct MVWideTileColors {
  ui::Color tint;
  ui::Color ink;
};

MVWideTileColors wideTileColors(MVIconTile::Hue hue);

}  // namespace MarvaneDesign
