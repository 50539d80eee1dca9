#pragma once

// One day's mark on the month ribbon drawn into a canvas at the geometry's place for it: the
// glyph of its kind at the geometry's scale, or a thin tick on a compact ribbon (today keeps
// its glyph). Shared by the ribbon and the month tiles, with the glow the path draws too.

#include "agent/screens/calendar/ribbon_geometry.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar::internal {

// The canvas symbol a seed day's mark stamps (index 0): the sprout at 12 points.
ui::View ribbonSproutSymbol();

// Whether an ahead day lies within the ribbon's band, which fills its circle.
enum class InBand : bool { no, yes };

// The soft brand glow under the day in focus: a circle of `radius` about `centre`, squeezed
// vertically to `squeeze`, fading from 16 % to nothing (the ribbon's and the path's).
void drawFocusGlow(ui::GraphicsContext& ctx, ui::Point centre, double radius, double squeeze);

void drawRibbonMark(ui::GraphicsContext& ctx, const MVRibbonGeometry& g, const MVRibbonMark& mark,
                    ui::Point centre, InBand inBand);

}  // namespace MarvaneCalendar::internal
