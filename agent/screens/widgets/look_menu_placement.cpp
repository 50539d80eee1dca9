/*
 * Works out the menu's left edge first, then the notch from it, each clamped so that the lower
 * limit wins.
 */
#include "agent/screens/widgets/look_menu_placement.hpp"

#include <algorithm>
#include <cmath>

#include "agent/screens/widgets/internal/widget_measures.hpp"

namespace MarvaneWidgets {

MVMenuPlacement MVMenuPlacement::at(double x, double width, double stageWidth) {
  const double w = internal::nonNegative(width);
  const double centre = std::isnan(x) ? 0 : x;
  const double stage = std::isnan(stageWidth) ? 0 : stageWidth;
  // At x 40, 200 wide on a 390 stage: left is 14, not -60, and the notch 19.
  const double left = std::min(std::max(centre - w / 2, kEdge), std::max(kEdge, stage - kEdge - w));
  const double notch =
      std::min(std::max(centre - left - kNotch / 2, kNotchInset), std::max(kNotchInset, w - 32));
  return {left, notch};
}

}  // namespace MarvaneWidgets
