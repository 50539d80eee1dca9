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

// The pot sheet's picture card by the stretch's ribbon: its face, its edge and the glow
// behind the plant (a new stretch and one without a ribbon share the green).
inline const ui::Color plotNowFace = adaptiveColor(0xF3F0FF, 0x202023);
inline const ui::Color plotNowEdge = adaptiveColor(0xE7E1FD, 0x37363C);
inline const ui::Color plotNowGlow = adaptiveColor(0xC8BBFF, 0xA08CF3);
inline const ui::Color plotBestFace = adaptiveColor(0xFFF9E6, 0x202023);
inline const ui::Color plotBestEdge = adaptiveColor(0xFFF0C2, 0x37363C);
inline const ui::Color plotBestGlow = adaptiveColor(0xFFDC7A, 0xE0A21A);
inline const ui::Color plotNewFace = adaptiveColor(0xF3FAE6, 0x202023);
inline const ui::Color plotNewEdge = adaptiveColor(0xE4F4C8, 0x37363C);
inline const ui::Color plotNewGlow = adaptiveColor(0xC4F28C, 0x6A9E25);

}  // namespace MarvaneDesign::MVGardenColor
