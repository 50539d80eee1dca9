/*
 * Builds each glyph as a path on a 24-unit grid and strokes it. `gridIn` is the one place where
 * grid units become points: both the path and the line width go through it, so the drawing and its
 * thickness scale together.
 */
#include "agent/screens/widgets/widget_glyph.hpp"

#include <algorithm>
#include <numbers>

#include "agent/screens/widgets/internal/widget_measures.hpp"

namespace MarvaneWidgets {

namespace {

using Kind = MVWidgetGlyph::Kind;

constexpr double kGlyphDegrees = std::numbers::pi / 180;
constexpr double kCurlRadius = 2.5;

// Grid points placed in the rectangle.
struct GlyphGrid {
  double unit = 0;
  ui::Point origin{};
  ui::Point at(double x, double y) const { return {origin.x + x * unit, origin.y + y * unit}; }
};

// Fits the grid to the shorter side and centres it. A 48 by 30 rectangle gives a unit of 30 / 24 =
// 1.25, half a grid of 15 and an origin at (24 - 15, 15 - 15) = (9, 0). A negative side is clamped
// to a unit of 0.
GlyphGrid gridIn(const ui::Rect& r) {
  const double unit = internal::nonNegative(std::min(r.width, r.height)) / MVWidgetGlyph::kGrid;
  const double half = MVWidgetGlyph::kGrid / 2 * unit;
  return {unit, {r.x + r.width / 2 - half, r.y + r.height / 2 - half}};
}

// Two closed outlines in one path: the heart, from its upper notch round and back, then the hand
// beneath it.
void handHeart(ui::Path& p, const GlyphGrid& g) {
  p.moveTo(g.at(12, 9.5));
  p.cubicTo(g.at(10.8, 7.9), g.at(8, 8.1), g.at(8, 10.3));
  p.cubicTo(g.at(8, 11.9), g.at(10, 13.3), g.at(12, 14.5));
  p.cubicTo(g.at(14, 13.3), g.at(16, 11.9), g.at(16, 10.3));
  p.cubicTo(g.at(16, 8.1), g.at(13.2, 7.9), g.at(12, 9.5));
  p.close();
  p.moveTo(g.at(3, 20));
  p.lineTo(g.at(6.5, 17));
  p.lineTo(g.at(11.5, 17));
  p.lineTo(g.at(16, 15.5));
  p.cubicTo(g.at(17, 15.2), g.at(17.6, 16.4), g.at(16.8, 17));
  p.lineTo(g.at(13, 20));
  p.close();
}

// A stroke from x0 to x1 at height y, then three quarters of a circle about `centreY`.
void windStroke(ui::Path& p, const GlyphGrid& g, double y, double x1, double centreY,
                double startDegrees, double sweepDegrees) {
  // The arc must begin where the line ends. With y pointing down, 90 degrees is below the centre
  // and -90 above it: the first stroke ends at (13.5, 8), which is 2.5 under its centre at 5.5. So
  // `y` and `centreY` have to stay one curl radius apart, with the start angle matching the side.
  p.moveTo(g.at(3, y));
  p.lineTo(g.at(x1, y));
  const double start = startDegrees * kGlyphDegrees;
  const double end = (startDegrees + sweepDegrees) * kGlyphDegrees;
  // The sign of the sweep also sets the arc's direction; with the wrong one the curl would take
  // the remaining quarter.
  p.addArc(g.at(x1, centreY), kCurlRadius * g.unit, start, end, sweepDegrees > 0);
}

void wind(ui::Path& p, const GlyphGrid& g) {
  windStroke(p, g, 8, 13.5, 5.5, 90, -270);
  windStroke(p, g, 12, 18.5, 14.5, -90, 270);
  windStroke(p, g, 16, 10.5, 18.5, -90, 270);
}

void leaf(ui::Path& p, const GlyphGrid& g) {
  p.moveTo(g.at(5, 19));
  p.cubicTo(g.at(5, 11), g.at(10, 6), g.at(19, 5));
  p.cubicTo(g.at(19, 14), g.at(14, 19), g.at(6, 19));
  p.close();
  // The vein is a separate open line from the leaf's tip inward, so it isn't closed.
  p.moveTo(g.at(5, 19));
  p.cubicTo(g.at(8, 15), g.at(11, 12), g.at(15, 10));
}

}  // namespace

ui::Path MVWidgetGlyph::path(Kind kind, const ui::Rect& rect) {
  ui::Path p;
  const GlyphGrid g = gridIn(rect);
  // An empty rectangle gives an empty path, before points could pile up on one spot.
  if (g.unit <= 0) return p;
  switch (kind) {
    case Kind::handHeart:
      handHeart(p, g);
      break;
    case Kind::wind:
      wind(p, g);
      break;
    case Kind::leaf:
      leaf(p, g);
      break;
  }
  return p;
}

ui::StrokeStyle MVWidgetGlyph::stroke(const ui::Rect& rect) {
  ui::StrokeStyle style;
  // In a 28-point frame the unit is 28 / 24, so the line is 2.8 points wide.
  style.lineWidth = kLineWidth * gridIn(rect).unit;
  style.lineCap = ui::LineCap::round;
  style.lineJoin = ui::LineJoin::round;
  return style;
}

ui::View MVWidgetGlyph::body(ui::Context&) const {
  // Copied into locals so that the closures hold values and no pointer to this glyph.
  const Kind k = kind;
  const ui::Color ink = color;
  return ui::GeometryReader([k, ink](const ui::GeometryProxy& g) {
    const ui::Rect box{0, 0, g.size.width, g.size.height};
    return ui::stroke(ui::PathShape("widget-glyph", [k](const ui::Rect& r) { return path(k, r); }),
                      ink, stroke(box));
  });
}

}  // namespace MarvaneWidgets
