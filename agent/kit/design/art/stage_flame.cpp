/*
 * Draws a stage's flame as two copies of one outline, a gradient-filled outer flame and a smaller
 * core, stacked on the bottom edge of a square. The stage picks both the colours and the scale,
 * and every measure of the two flames derives from the scaled height.
 */
#include "agent/kit/design/art/stage_flame.hpp"

#include <array>
#include <cmath>

#include "agent/kit/design/tokens/stage_flame_colors.hpp"

namespace MarvaneDesign {

namespace {

// Each stage's share of the flame's growth, by stage number.
constexpr std::array<double, 9> kFlameStageValues{0,     0.095, 0.152, 0.171, 0.19,
                                                  0.209, 0.228, 0.247, 0.266};

// Points are fractions of the rectangle, so the outline stretches with it. It runs from the bottom
// centre up the left side to the tall tip at (0.44, 0), dips, rises to the short tip at (0.82,
// 0.16) and returns down the right.
ui::Path flameOutline(const ui::Rect& r) {
  const auto at = [&r](double fx, double fy) {
    return ui::Point{r.x + fx * r.width, r.y + fy * r.height};
  };
  ui::Path p;
  p.moveTo(at(0.5, 1.0));
  p.cubicTo(at(0.2, 1.0), at(0.04, 0.86), at(0.04, 0.64));
  p.cubicTo(at(0.04, 0.38), at(0.36, 0.30), at(0.44, 0.0));
  p.cubicTo(at(0.5, 0.16), at(0.56, 0.34), at(0.64, 0.38));
  p.cubicTo(at(0.7, 0.34), at(0.8, 0.28), at(0.82, 0.16));
  p.cubicTo(at(0.92, 0.32), at(0.96, 0.48), at(0.96, 0.64));
  p.cubicTo(at(0.96, 0.86), at(0.8, 1.0), at(0.5, 1.0));
  p.close();
  return p;
}

}  // namespace

ui::Shape FlameShape() { return ui::PathShape("flame", flameOutline); }

double MVStageFlame::scale(MarvaneCore::EmberStage stage) {
  // The stage number indexes the table directly, so it must lie within 0 to 8. The last value
  // gives 0.266 / 0.7 + 0.62 = 1, which keeps the largest flame inside its square.
  return kFlameStageValues[static_cast<std::size_t>(MarvaneCore::stageNumber(stage))] / 0.7 + 0.62;
}

ui::View MVStageFlame::body(ui::Context&) const {
  const double side = std::isfinite(size) && size > 0 ? size : 0;
  const double full = side * scale(stage);
  const MVFlameColors c = flameColors(stage);
  const ui::View outer =
      ui::fill(FlameShape(), ui::LinearGradient::of({c.top, c.middle, c.bottom},
                                                    ui::UnitPoint::top(), ui::UnitPoint::bottom()))
          .frame(0.74 * full, full)
          .accessibilityIdentifier("flame.outer");
  // The bottom padding lifts the core off the edge. For a spark of size 40 the full height is
  // 24.8, the core is 12.4 high and it sits about 1.5 up.
  const ui::View core = ui::fill(FlameShape(), c.top.opacity(0.95))
                            .frame(0.36 * full, 0.5 * full)
                            .accessibilityIdentifier("flame.core")
                            .padding(ui::Edges::only(ui::Edge::bottom), 0.06 * full);
  return ui::ZStack(ui::Alignment::bottom(), {outer, core})
      .frame(side, side, ui::Alignment::bottom())
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
