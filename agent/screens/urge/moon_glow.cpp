/*
 * Paints the glow on a canvas whose geometry follows one number, the cleaned height: it sets the
 * frame, the centre and the radii alike. The width given to the canvas only decides where the
 * middle lies.
 */
#include "agent/screens/urge/moon_glow.hpp"

#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kGlowExtra = 8;
constexpr double kGlowDesignHeight = 206;

}  // namespace

ui::View MVMoonGlow::body(ui::Context&) const {
  const double h = std::isfinite(height) && height > 0 ? height : 0;
  return ui::Canvas([h](ui::GraphicsContext& ctx, ui::Size size) {
           const double s = h / kGlowDesignHeight;
           // At the design height of 206, s is 1 and the centre lies 0.72 * 206 + 8 = 156.32
           // points down a 214-point frame. The outer disc of radius 172 therefore reaches past
           // the top and the bottom edge.
           const ui::Point centre{size.width / 2, 0.72 * h + kGlowExtra};
           const struct {
             double radius;
             const ui::Color& color;
           } discs[] = {
               {172, MVColor::night900}, {128, MVColor::night800}, {88, MVColor::night700}};
           // The largest disc must come first: each later one is smaller and paints over the
           // middle of the one before. At height 0 the radii are 0 and the frame keeps its 8
           // points.
           for (const auto& disc : discs) {
             const double r = disc.radius * s;
             ui::Path path;
             path.addEllipse({centre.x - r, centre.y - r, 2 * r, 2 * r});
             ctx.fill(path, disc.color);
           }
         })
      .frame({.maxWidth = ui::infinity, .minHeight = h + kGlowExtra, .maxHeight = h + kGlowExtra})
      .accessibilityIdentifier("glow")
      .accessibilityHidden();
}

}  // namespace MarvaneUrge
