/*
 * Parses both outlines once, then strokes the chosen one scaled from the 24-unit grid to the
 * canvas. The drawing closure holds copies of the icon, colour and direction, so it doesn't depend
 * on the glyph value.
 */
#include "agent/screens/community/top_glyph.hpp"

#include <cstddef>

#include "agent/kit/design/art/svg_path.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneCommunity {

namespace {

// The paths must stand in the order of MVTopIcon, whose value is the index topIconPath looks up.
std::array<ui::Path, kTopIcons.size()> readTopIcons() {
  return {MarvaneDesign::MVSVGPath::parse("M19 12H5M11 18l-6-6 6-6"),
          MarvaneDesign::MVSVGPath::parse("M9 4h6l-1 5 4 4H6l4-4-1-5zM12 13v7")};
}

}  // namespace

const ui::Path& topIconPath(MVTopIcon icon) {
  static const std::array<ui::Path, kTopIcons.size()> paths = readTopIcons();
  return paths.at(static_cast<std::size_t>(icon));
}

bool mirrorsInRightToLeft(MVTopIcon icon) { return icon == MVTopIcon::back; }

ui::View MVTopGlyph::body(ui::Context& ctx) const {
  const bool mirrored = mirrorsInRightToLeft(icon) &&
                        ctx.environment().layoutDirection == ui::LayoutDirection::rightToLeft;
  const MVTopIcon shown = icon;
  const ui::Color ink = color;
  return ui::Canvas([shown, ink, mirrored](ui::GraphicsContext& g, ui::Size canvas) {
           const double s = canvas.width / 24;
           // Maps x to width - s * x: on a canvas 24 wide, the arrow's tip at 5 lands at 19.
           // Without the shift, the flip would draw it left of the canvas.
           if (mirrored) {
             g.translateBy(canvas.width, 0);
             g.scaleBy(-s, s);
           } else {
             g.scaleBy(s, s);
           }
           ui::StrokeStyle line;
           line.lineWidth = 2;  // grid units: 2 × size / 24 points once scaled
           line.lineCap = ui::LineCap::round;
           line.lineJoin = ui::LineJoin::round;
           line.miterLimit = 10;
           g.stroke(topIconPath(shown), ink, line);
         })
      .frame(size, size)
      .accessibilityHidden();
}

}  // namespace MarvaneCommunity
