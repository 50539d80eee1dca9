/*
 * Draws a cloud from a rounded bar and two round puffs in one colour, then shifts it sideways by
 * the drift.
 */
#include "agent/screens/garden/garden_cloud.hpp"

#include <cmath>

#include "agent/kit/design/tokens/garden_colors.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneGarden {

namespace {

ui::Path cloudPuff(double cx, double cy, double r) {
  ui::Path p;
  p.addEllipse({cx - r, cy - r, 2 * r, 2 * r});
  return p;
}

void drawGardenCloud(ui::GraphicsContext& g, ui::Size size) {
  const double w = size.width, h = size.height;
  const auto& colour = MarvaneDesign::MVGardenColor::gardenCloud;
  // The radius is half the bar's height, so its ends are fully round: at 36 points high, 11.52 of
  // 23.04.
  g.fill(ui::roundedRectPath({0, 0.36 * h, w, 0.64 * h}, ui::CornerRadii::all(0.32 * h),
                             ui::RoundedCornerStyle::continuous),
         colour);
  g.fill(cloudPuff(0.36 * w, 0.45 * h, 0.42 * h), colour);
  g.fill(cloudPuff(0.62 * w, 0.5 * h, 0.34 * h), colour);
}

}  // namespace

// A drift that is not finite leaves the cloud in place.
ui::View MVGardenCloud::body(ui::Context&) const {
  return ui::Canvas(drawGardenCloud)
      .frame(84, 36)
      .offset(std::isfinite(drift) ? 4 * drift : 0, 0)
      .accessibilityHidden();
}

}  // namespace MarvaneGarden
