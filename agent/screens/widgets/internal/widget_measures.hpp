#pragma once

// What the room's faces share to turn the caller's numbers into lengths and fractions they can
// draw with, and their fixed-size display type.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneWidgets::internal {

// A fraction for a bar or a ring: NaN is 0, and everything else is held to 0...1 (the
// infinities to their bound).
inline double unitFraction(double value) {
  return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

// A length or a scale taken from an offered size: never negative, NaN read as 0.
inline double nonNegative(double value) { return std::isnan(value) ? 0.0 : std::max(value, 0.0); }

// The language's display face at `size` points, kept at that size whatever the text-size
// setting: a widget's numbers stay the size their box was drawn for.
inline ui::Font fixedDisplayFont(std::string_view language, double size) {
  ui::Font font = MarvaneDesign::mvFont(MarvaneDesign::displayFontName(language), size);
  font.relativeTo.reset();
  return font;
}

}  // namespace MarvaneWidgets::internal
