/*
 * Strokes one horizontal line on a canvas, with dashes so short that their round caps turn them
 * into dots.
 */
#include "agent/screens/challenge_cards/tear_line.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

ui::View MVTearLine::body(ui::Context&) const {
  const double y = at, inset = from;
  return ui::Canvas([y, inset](ui::GraphicsContext& g, ui::Size size) {
           ui::Path line;
           line.moveTo({inset, y});
           line.lineTo({size.width - inset, y});
           // The caps add 1.25 at each end, so a 0.1 dash shows as a dot about 2.6 wide and the
           // gap of 9 leaves 6.5 clear between dots.
           g.stroke(line, MVColor::line,
                    {.lineWidth = 2.5,
                     .lineCap = ui::LineCap::round,
                     .lineJoin = ui::LineJoin::miter,
                     .miterLimit = 10,
                     .dash = {0.1, 9},
                     .dashPhase = 0});
         })
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
