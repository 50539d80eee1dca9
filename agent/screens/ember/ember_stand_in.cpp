/*
 * Sizes and places a stage's still picture so that it stands at the bottom of its space, with its
 * height, shift and padding in proportion to the given width.
 */
#include "agent/screens/ember/ember_stand_in.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "agent/screens/ember/ember_runtime.hpp"
#include "agent/screens/ember/ember_still.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/placement.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneEmber {

ui::View EmberStandIn::body(ui::Context&) const {
  // Heights and sideways shifts per stage, in 1/221 of 0.945 of the width.
  static constexpr std::array<double, 9> kHeights = {208.1, 208.1, 210.7, 225.9, 230.1,
                                                     234.4, 238.7, 242.3, 246.3};
  static constexpr std::array<double, 9> kShifts = {2, 2, 2, 0, 0, 0, 0, 0, 4};
  constexpr double k = 0.945 / 221;
  // The clamp keeps the index inside the nine-entry tables. Stage 2 at width 120 comes out 210.7 *
  // 0.945 / 221 * 120, about 108.1 high, shifted by about 1.03.
  const auto i = static_cast<std::size_t>(std::clamp(static_cast<int>(stage), 0, 8));
  // A negative or non-finite width counts as 0.
  const double w = std::isfinite(width) ? std::max(0.0, width) : 0.0;
  return ui::View(MVEmberStill{stage})
      .frame(std::nullopt, kHeights[i] * k * w)
      .offset(kShifts[i] * k * w, 0)
      .padding(ui::EdgeInsets{0, 0, w * 0.042965950226244345, 0})
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::bottom()});
}

}  // namespace MarvaneEmber
