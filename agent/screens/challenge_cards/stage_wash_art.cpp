/*
 * Paints three layers in order, each over the last: a vertical gradient across the whole canvas,
 * the halo, then the ground shadow. The body copies its two measurements into the drawing closure,
 * which therefore does not refer back to the view.
 */
#include "agent/screens/challenge_cards/stage_wash_art.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/growth_stage_colors.hpp"
#include "agent/kit/sheets/today.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kWashMixRoom = 700 * 0.7;
constexpr double kHaloRadius = 130;
constexpr double kHaloHeight = 105;
constexpr double kGroundRadius = 120;
constexpr double kGroundHeight = 16;

ui::Path disc(double r) {
  ui::Path p;
  p.addEllipse({-r, -r, 2 * r, 2 * r});
  return p;
}

// The circle and its gradient are both built round the origin, and the scale flattens them
// together, so the fade still reaches zero right at the rim. The halo becomes an ellipse 260 wide
// and 210 high. Save and restore keep the transform from reaching the next layer.
void fadedDisc(ui::GraphicsContext& g, ui::Point at, double r, double squash, const ui::Color& c) {
  g.save();
  g.translateBy(at.x, at.y);
  g.scaleBy(1, squash);
  g.fill(disc(r), ui::Shading::radialGradient({{c, 0}, {c.opacity(0), 1}}, {0, 0}, 0, r));
  g.restore();
}

void drawStageWash(ui::GraphicsContext& g, ui::Size s, double top, double height) {
  // The height is a divisor in the gradient stops below; the negated form turns away NaN as well
  // as zero.
  if (!(s.height > 0) || !(s.width > 0)) return;
  const double half = height * 0.5;
  // A height of 190 gives 95 / 490, a mix of about 0.19; the clamp holds tall areas at 1, and a
  // height that is not finite counts as 0.
  const double m = std::isfinite(half) ? std::clamp(half / kWashMixRoom, 0.0, 1.0) : 0;
  const auto wash = stageWashColors(MVStageWash::on);
  const ui::Color mid = ui::mix(wash[0], wash[1], m);
  ui::Path all;
  all.addRect({0, 0, s.width, s.height});
  g.fill(all, ui::Shading::linearGradient({{wash[0], 0},
                                           {mid, (top + half) / s.height},
                                           {mid.opacity(0), (s.height - 6) / s.height},
                                           {mid.opacity(0), 1}},
                                          {0, 0}, {0, s.height}));
  fadedDisc(g, {s.width / 2, top + 56 + 4 + kHaloHeight}, kHaloRadius, kHaloHeight / kHaloRadius,
            MVGrowthStageColor::halo);
  fadedDisc(g, {s.width / 2, s.height - 2 - kGroundHeight}, kGroundRadius,
            kGroundHeight / kGroundRadius, MVGrowthStageColor::ground);
}

}  // namespace

ui::View MVStageWashArt::body(ui::Context&) const {
  const double t = top, h = height;
  return ui::Canvas([t, h](ui::GraphicsContext& g, ui::Size s) { drawStageWash(g, s, t, h); })
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
