#pragma once

// The colours of the photo cropper: the dark stage behind the picture, the shade over what
// falls outside the round window, and the hint written on the stage.

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVCropColor {

inline const ui::Color backdrop = ui::Color::hex(0x0E0D10);
inline const ui::Color shade = ui::Color::hex(0x0E0D10, 158.0 / 255.0);
inline const ui::Color hint = ui::Color::hex(0xC0BDCB);
inline const ui::Color ring = ui::Color::hex(0xFFFFFF);
inline const ui::Color knobShadow = ui::Color::hex(0x000000, 0.25);

}  // namespace MarvaneDesign::MVCropColor

namespace MarvaneDesign::MVProfileColor {

// The board the kept flames stand on.
inline const ui::Color shelf = adaptiveColor(0xE9DFC9, 0x37363C);

}  // namespace MarvaneDesign::MVProfileColor

// The year calendar's days by activity level, the empty day, and today's ring.
namespace MarvaneDesign::MVCalendarColor {

inline const ui::Color level1 = adaptiveColor(0xC4F28C, 0x3F6B0E);
inline const ui::Color level2 = adaptiveColor(0x66CC74, 0x6A9E25);
inline const ui::Color level3 = ui::Color::hex(0x7DB82F);
inline const ui::Color level4 = adaptiveColor(0x6A9E25, 0xC4F28C);
inline const ui::Color empty = adaptiveColor(0xE8E6F0, 0x37363C);
inline const ui::Color todayRing = adaptiveColor(0x5957BC, 0xC8BBFF);

}  // namespace MarvaneDesign::MVCalendarColor

namespace MarvaneDesign::MVProfileColor {

// The letter on an initial tile, and the band darkening its bottom edge.
inline const ui::Color onSky = ui::Color::hex(0xFFFFFF);
inline const ui::Color tileBand = ui::Color::hex(0x000000, 0.14);

}  // namespace MarvaneDesign::MVProfileColor

namespace MarvaneDesign::MVProfileColor {

// The dark toasts' sentence and the shadow they float on.
inline const ui::Color toastText = ui::Color::hex(0xFFFFFF);
inline const ui::Color toastShadow = ui::Color::hex(0x120E2E, 0.25);

}  // namespace MarvaneDesign::MVProfileColor

// The streak tile's gold state and the best-ever chip.
namespace MarvaneDesign::MVFlameColor {

inline const ui::Color gold = ui::Color::hex(0xFFC94D);
inline const ui::Color goldBadge = ui::Color::hex(0x5A4210);
inline const ui::Color goldCountDark = ui::Color::hex(0xFFDC7A);
inline const ui::Color chip = ui::Color::hex(0xFFDC7A);
inline const ui::Color chipInk = ui::Color::hex(0x3A2600);
inline const ui::Color chipLip = ui::Color::hex(0xB98B1E);

}  // namespace MarvaneDesign::MVFlameColor

// The portrait ring of each of the mascot's nine stages, spark to starfire, and the shades
// under a portrait.
namespace MarvaneDesign::MVStageRingColor {

inline const ui::Color spark = ui::Color::hex(0x8A5CEB);
inline const ui::Color flicker = ui::Color::hex(0x9B6CF2);
inline const ui::Color glow = ui::Color::hex(0xAE6BF0);
inline const ui::Color flame = ui::Color::hex(0xC95BE6);
inline const ui::Color blaze = ui::Color::hex(0xE3559F);
inline const ui::Color bonfire = ui::Color::hex(0xF2667A);
inline const ui::Color beacon = ui::Color::hex(0xFF8A3D);
inline const ui::Color sun = ui::Color::hex(0xFFB52E);
inline const ui::Color starfire = ui::Color::hex(0xFFE27A);
inline const ui::Color groundShadow = ui::Color::hex(0x000000, 0.16);
inline const ui::Color lightGlow = ui::Color::hex(0x000000, 0.13);

}  // namespace MarvaneDesign::MVStageRingColor

namespace MarvaneDesign::MVProfileColor {

// A picked reason's row.
inline const ui::Color reasonPicked = adaptiveColor(0xF3F0FF, 0x302A4B);

}  // namespace MarvaneDesign::MVProfileColor
