#pragma once

// The colours of the learning screens' own views that no wider token carries: the lesson
// bar's current and resting segments, and the rims of the path's next and upcoming stones.

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVLearnColor {

inline const ui::Color barCurrent = adaptiveColor(0xC8BBFF, 0x5640C2);
inline const ui::Color barRest = adaptiveColor(0xE8E6F0, 0x37363C);
inline const ui::Color nextRim = adaptiveColor(0xC8BBFF, 0x1A1730);
inline const ui::Color upcomingRim = adaptiveColor(0xD3D0DE, 0x18181B);

}  // namespace MarvaneDesign::MVLearnColor
