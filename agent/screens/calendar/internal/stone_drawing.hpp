#pragma once

// One stone of the streak path drawn into a canvas, in one of its looks: shared by the path
// and its flight, which draws the same stones moved, shrunk and faded.

#include "agent/screens/calendar/stone_style.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar::internal {

// The canvas symbol the stones of seed days show instead of their number (index 0).
ui::View sproutSymbol();

struct StoneLook {
  double radius = 14;      // corner radius, continuous corners
  double lip = 3;          // the darker strip along the bottom of a raised stone
  double numberSize = 16;  // points, scaled with the body text style
};

// The stone `square` for `day` in `style`: raised looks fill the lip colour, then the face;
// missed and off days are dashed outlines; a waiting stone is tinted and ringed. The number
// (or the sprout on a seed day) is centred on the face.
void drawStone(ui::GraphicsContext& ctx, const ui::Rect& square, MVWideStoneStyle style, int day,
               const StoneLook& look);

}  // namespace MarvaneCalendar::internal
