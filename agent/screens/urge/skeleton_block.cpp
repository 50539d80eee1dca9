/*
 * Draws a rounded block whose height is pinned by an equal minimum and maximum, after a NaN,
 * infinite, zero or negative height has been turned into 0.
 */
#include "agent/screens/urge/skeleton_block.hpp"

#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

ui::View MVSkeletonBlock::body(ui::Context&) const {
  const double h = std::isfinite(height) && height > 0 ? height : 0;
  return ui::fill(ui::RoundedRectangle(24), MVColor::sunk)
      .frame({.maxWidth = ui::infinity, .minHeight = h, .maxHeight = h})
      .accessibilityHidden();
}

}  // namespace MarvaneUrge
