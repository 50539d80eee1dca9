/*
 * Draws a crescent on a canvas by painting one disc over another, so the cut looks right only on a
 * background of the colour given in `behind`.
 */
#include "agent/screens/urge/moon.hpp"

#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

ui::View MVMoon::body(ui::Context&) const {
  // A size that is NaN, infinite, zero or negative becomes 0 before it reaches the frame.
  const double side = std::isfinite(size) && size > 0 ? size : 0;
  const ui::Color cut = behind;
  return ui::Canvas([cut](ui::GraphicsContext& ctx, ui::Size canvas) {
           // The moon is drawn in fortieths of its side.
           const double c = canvas.width / 40;
           // At side 40, c is 1: the gold disc has its centre at (20, 20) and radius 15, the
           // cutting disc its centre at (28, 13) and radius 13.
           ui::Path moon;
           moon.addEllipse({5 * c, 5 * c, 30 * c, 30 * c});
           ctx.fill(moon, MVColor::moon);
           ui::Path shadow;
           shadow.addEllipse({15 * c, 0, 26 * c, 26 * c});
           ctx.fill(shadow, cut);
         })
      .frame(side, side)
      .accessibilityIdentifier("moon")
      .accessibilityHidden();
}

}  // namespace MarvaneUrge
