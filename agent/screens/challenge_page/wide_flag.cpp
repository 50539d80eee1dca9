/*
 * Strokes the pole first, then fills the cloth and its hem over it, all in design units that are
 * scaled separately for width and height.
 */
#include "agent/screens/challenge_page/wide_flag.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideFlag::body(ui::Context&) const {
  return ui::Canvas([](ui::GraphicsContext& ctx, ui::Size size) {
           const double fx = size.width / 40;
           const double fy = size.height / 60;
           // In a 44 by 66 frame both factors are 1.1, so the design point (8, 4) lands at (8.8,
           // 4.4).
           auto at = [fx, fy](double x, double y) { return ui::Point{x * fx, y * fy}; };
           ui::Path pole;
           pole.moveTo(at(8, 4));
           pole.lineTo(at(8, 58));
           ctx.stroke(pole, MVColor::textFaint,
                      {.lineWidth = 3.2 * fx, .lineCap = ui::LineCap::round, .dash = {}});
           ui::Path cloth;
           cloth.addLines(
               {at(9.5, 5.5), at(33.5, 5.5), at(28.5, 14), at(33.5, 22.5), at(9.5, 22.5)});
           cloth.close();
           ctx.fill(cloth, MVColor::brand);
           // Painted after the cloth so that it covers its lowest unit.
           ui::Path hem;
           hem.addRect({9.5 * fx, 21.5 * fy, 24 * fx, 1.5 * fy});
           ctx.fill(hem, MVColor::brandLip);
         })
      .accessibilityHidden();
}

}  // namespace MarvaneChallengePage
