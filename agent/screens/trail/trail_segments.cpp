/*
 * Strokes the pieces of the path that cross one row onto a canvas. The body hands the canvas its
 * own copies of the pieces and the shift; when drawn, each piece becomes an outline for the
 * canvas's real width and is stroked solid or dotted by its passed flag.
 */
#include "agent/screens/trail/trail_segments.hpp"

#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

const ui::StrokeStyle& passedLine() {
  static const ui::StrokeStyle style{.lineWidth = 10, .lineCap = ui::LineCap::round, .dash = {}};
  return style;
}

// Round caps on dashes of 2 make every dash a dot.
const ui::StrokeStyle& aheadDots() {
  static const ui::StrokeStyle style{
      .lineWidth = 7, .lineCap = ui::LineCap::round, .dash = {2, 14}, .dashPhase = 0};
  return style;
}

}  // namespace

ui::Path MVTrailSegments::outline(const MVTrailSegment& piece, double from, double width) {
  const double xa = MVTrailLayout::xOf(piece.a, width);
  const double xb = MVTrailLayout::xOf(piece.b, width);
  ui::Path path;
  path.moveTo({xa, piece.y0 - from});
  if (piece.straight) {
    path.lineTo({xb, piece.y1 - from});
  } else {
    // Both control points sit at half height, one in line with each end, which is what makes the
    // ends vertical. With y0 = 0, y1 = 100 and from = 20 the ends lie at -20 and 80 and mid at 30.
    const double mid = (piece.y0 + piece.y1) * 0.5 - from;
    path.cubicTo({xa, mid}, {xb, mid}, {xb, piece.y1 - from});
  }
  return path;
}

ui::View MVTrailSegments::body(ui::Context&) const {
  return ui::Canvas([segments = segments, from = from](ui::GraphicsContext& ctx, ui::Size size) {
           for (const MVTrailSegment& piece : segments) {
             const ui::Path path = outline(piece, from, size.width);
             if (piece.passed)
               ctx.stroke(path, MVPalette::pathPassed, passedLine());
             else
               ctx.stroke(path, MVPalette::pathAhead, aheadDots());
           }
         })
      .clipped()
      .accessibilityHidden();
}

}  // namespace MarvaneTrail
