#pragma once

// The colours that belong to the garden's views alone: the green card and its border, the
// placeholder bars, the clouds, the switch's thumb and the ground shadow under plants. The
// card's edge and the waiting bars have one value and stay two tokens.
//
//   fill(RoundedRectangle(28), MVGardenColor::gardenCardFill)

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVGardenColor {

inline const ui::Color gardenCardFill = adaptiveColor(0xF3FAE6, 0x262529);
inline const ui::Color gardenCardEdge = adaptiveColor(0xE4F4C8, 0x37363C);
inline const ui::Color gardenWaitBar = adaptiveColor(0xE4F4C8, 0x37363C);
inline const ui::Color gardenCloud = adaptiveColor(0xDBD8E6, 0x33297A);
inline const ui::Color gardenThumb = adaptiveColor(0xFCFCFE, 0x302A4B);
inline const ui::Color gardenShadow = ui::Color::hex(0x6B4A2E, 56.0 / 255);

}  // namespace MarvaneDesign::MVGardenColor
