/*
 * Draws a small leaf with one vein on a canvas, turned about its centre, and gives it a spoken
 * label.
 */
#include "agent/screens/garden/fresh_leaf.hpp"

#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneGarden {

namespace {

void drawFreshLeaf(ui::GraphicsContext& g, ui::Size size, double turn) {
  // The shape is laid out on a grid 24 units wide; at 18 points u is 0.75, so (12, 3) lands at (9,
  // 2.25).
  const double u = size.width / 24;
  const auto at = [u](double x, double y) { return ui::Point{x * u, y * u}; };
  // Moving the origin to the centre and back makes the turn pivot there instead of at the top left
  // corner. A turn that is not finite counts as 0.
  g.translateBy(size.width / 2, size.height / 2);
  g.rotate((std::isfinite(turn) ? turn : 0) * std::numbers::pi / 180);
  g.translateBy(-size.width / 2, -size.height / 2);
  ui::Path blade;
  blade.moveTo(at(12, 3));
  blade.cubicTo(at(6, 6), at(5, 13), at(8, 18));
  blade.cubicTo(at(13, 18), at(19, 14), at(19, 6));
  blade.cubicTo(at(16, 4), at(14, 3), at(12, 3));
  blade.close();
  g.fill(blade, MarvaneDesign::MVPalette::leaf);
  ui::Path vein;
  vein.moveTo(at(8, 18));
  vein.lineTo(at(16, 8));
  ui::StrokeStyle style;
  style.lineWidth = 1.8 * u;
  style.lineCap = ui::LineCap::round;
  g.stroke(vein, MarvaneDesign::MVPalette::leafInk, style);
}

}  // namespace

ui::View MVFreshLeaf::body(ui::Context&) const {
  return ui::Canvas(
             [turn = turn](ui::GraphicsContext& g, ui::Size size) { drawFreshLeaf(g, size, turn); })
      .frame(18, 18)
      .frame(22, 22)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label);
}

}  // namespace MarvaneGarden
