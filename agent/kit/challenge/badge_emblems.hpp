#pragma once

// What a badge carries in its middle, painted on the badge's canvas in its 168 × 216 design
// space: the day count on its ribbon, the flag or the trophy, embossed in the badge's metal (a
// dark outline dropped below the shape, then the shape in a light gradient); and the padlock of
// a badge not yet earned. MVBadge is their one caller.

#include <string>

#include "agent/kit/challenge/badge.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

struct MVBadgeEmblemLook {
  const MVBadgeMetal* metal = nullptr;  // the metal the badge wears
  bool earned = true;
  bool large = true;  // the badge is 56 points wide or more: the ribbon names its unit
  ui::ColorScheme scheme = ui::ColorScheme::light;
  std::string displayFace;  // the face of the interface language's display text
};

void drawBadgeEmblem(ui::GraphicsContext& g, const MVBadgeFace& face,
                     const MVBadgeEmblemLook& look);
void drawBadgePadlock(ui::GraphicsContext& g);

// The number's point size for its length in characters: 76 up to one, 68 for two, 54 for
// three, 44 from four.
double badgeNumberSize(std::size_t characters);
// The unit word's point size once it is measured `width` wide at 17 points: 17, or less so
// that it is no wider than 112.
double badgeUnitSize(double width);

}  // namespace MarvaneDesign
