#pragma once

// The world behind the world face: one landscape drawn on a 350 by 280 design, scaled to the
// width (or the height, when that is the larger need) and standing on the bottom edge, with a
// tree once the streak is old enough and up to three flames of the garden on the right-hand
// hill. Hidden from accessibility: the face speaks.
//
//   MVWorldScene{.sky = model.sky, .grown = model.stage, .garden = model.garden}

#include <optional>
#include <vector>

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/sky_art.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

namespace MVWorldGeometry {
inline constexpr double width = 350;
inline constexpr double height = 280;
// The design's scale for a size: the width's, unless the height needs more (never negative).
double scale(ui::Size size);
// The mascot's box: 104.4 design units wide, 1.15 times as high, standing on the line y = 228.
ui::Rect ember(ui::Size size);
}  // namespace MVWorldGeometry

struct MVWorldScene {
  MarvaneCore::SkySlot sky = MarvaneCore::SkySlot::day;
  std::optional<MarvaneCore::EmberStage> grown{};
  std::vector<MarvaneCore::EmberStage> garden{};  // the first three stand on the hill

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
