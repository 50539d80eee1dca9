/*
 * Paints the landscape on a canvas, then lays up to three garden flames over it as views of their
 * own. Flames and mascot share one mapping from the 350 by 280 design: multiply by the scale,
 * centre across the width, stand on the bottom edge. The two therefore keep their places relative
 * to each other as the size changes.
 */
#include "agent/screens/widgets/world_scene.hpp"

#include <algorithm>

#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/ui/placement.hpp"

namespace MarvaneWidgets {

namespace MVWorldGeometry {

double scale(ui::Size size) { return MVSkyArt::worldScale(size); }

ui::Rect ember(ui::Size size) {
  const double s = scale(size);
  const double w = 104.4 * s, h = 1.15 * 104.4 * s;
  return {(size.width - width * s) / 2 + 109.8 * s, (size.height - height * s) + 228 * s - h, w, h};
}

}  // namespace MVWorldGeometry

namespace {

// The garden's flames: sizes and feet in design units, the middle one the smallest.
constexpr double kGardenSizes[] = {22, 18, 24};
constexpr double kGardenFeet[] = {244, 270, 292};
constexpr double kGardenLine = 163;
constexpr double kGardenGrow = 1.3;

// A flame grows about the middle of its design width but keeps its foot on kGardenLine. At a scale
// of 1 in 350 by 280 the first has a side of 1.3 * 22 = 28.6 and its centre at x = 244 + 11 = 255,
// y = 163 - 14.3 = 148.7.
ui::View gardenFlames(const std::vector<MarvaneCore::EmberStage>& garden, ui::Size size) {
  const double s = MVWorldGeometry::scale(size);
  const double dx = (size.width - MVWorldGeometry::width * s) / 2;
  const double dy = size.height - MVWorldGeometry::height * s;
  std::vector<ui::View> flames;
  for (std::size_t i = 0; i < std::min<std::size_t>(garden.size(), 3); ++i) {
    const double side = kGardenGrow * kGardenSizes[i] * s;
    flames.push_back(ui::View(MarvaneDesign::MVStageFlame{.stage = garden[i], .size = side})
                         .frame(side, side)
                         .id(static_cast<int>(i))
                         .accessibilityIdentifier("world.flame")
                         .modifier(ui::position({dx + (kGardenFeet[i] + kGardenSizes[i] / 2) * s,
                                                 dy + kGardenLine * s - side / 2})));
  }
  return ui::ZStack(ui::Alignment::topLeading(), std::move(flames));
}

}  // namespace

ui::View MVWorldScene::body(ui::Context&) const {
  // Copied by value, since the reader and the canvas may run their closures after this object is
  // gone.
  const MVWorldScene scene = *this;
  return ui::GeometryReader([scene](const ui::GeometryProxy& g) {
           return ui::ZStack(ui::Alignment::topLeading(),
                             {ui::Canvas([scene](ui::GraphicsContext& c, ui::Size size) {
                                MVSkyArt::paintWorld(c, scene.sky, scene.grown, size);
                              }),
                              gardenFlames(scene.garden, g.size)});
         })
      .accessibilityHidden(true);
}

}  // namespace MarvaneWidgets
