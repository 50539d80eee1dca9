#include "agent/kit/garden/plant.hpp"

#include <cmath>

#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

namespace {

// A frame measure the caller may have computed from anything: no number and no negative size
// reaches the layout.
double drawableMeasure(double points) { return std::isfinite(points) && points > 0 ? points : 0; }

// 158 plant units: a leafy plant with its pot.
constexpr double kPotStillUnits = 140 + 18;

}  // namespace

double MVPlant::height(MVPlantStage stage, double width, bool pot) {
  // A width so large that the height is no number gives no height either.
  const double w = drawableMeasure(width);
  return drawableMeasure(std::round(w * ((pot ? 140 : 100) + rise(stage)) / 120));
}

ui::View MVPlant::body(ui::Context&) const {
  const double w = drawableMeasure(width);
  return ui::Canvas([stage = stage, pot = pot](ui::GraphicsContext& g, ui::Size size) {
           MVPlantArt::plantStageArt(g, size, stage, pot);
         })
      .frame(w, height(stage, w, pot != MVPlantPot::none))
      .accessibilityHidden();
}

ui::View MVGardenPotStill::body(ui::Context&) const {
  const double h = drawableMeasure(height);
  return ui::Canvas([](ui::GraphicsContext& g, ui::Size size) {
           const double s = size.width / 120;
           if (!(std::isfinite(s) && s > 0)) return;
           g.save();
           g.translateBy(60 * s, 114 * s);
           MVPlantShapes::plantStageOps(MVPlantStage::leafy, g, s);
           MVPlantArt::gardenPotArt(g, MVPlantPot::clay, std::nullopt, s, 1);
           g.restore();
         })
      .frame(h * 120 / kPotStillUnits, h)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
