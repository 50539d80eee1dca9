#pragma once

// The challenge path's fixed stone colours, the same in both appearances: the green of a
// clean day, the violet of today and its glow, the gold of the finish and its badges, and the
// drawn seed of a seed day.
//
//   fill(RoundedRectangle(18), MVStoneColor::cleanFace)

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneDesign::MVStoneColor {

inline const ui::Color& cleanFace = MVPalette::leaf500;  // #7DB82F
inline const ui::Color& cleanLip = MVPalette::leaf600;   // #6A9E25
inline const ui::Color& todayFace = MVColor::brand;      // #A08CF3
inline const ui::Color& todayLip = MVPalette::brand600;  // #5957BC
inline const ui::Color& glow = MVPalette::brand300;      // #C8BBFF
inline const ui::Color& goldFace = MVColor::sun;         // #FFC53D
inline const ui::Color& goldLip = MVColor::sunLip;       // #E0A21A
inline const ui::Color& goldInk = MVPalette::ink900;     // #19171F
inline const ui::Color& seedBody = MVColor::slipSeed;    // #C8955E
inline const ui::Color seedShine = adaptiveColor(0xE2BC8C, 0xE2BC8C);
inline const ui::Color seedShoot = adaptiveColor(0x3DB94F, 0x3DB94F);

}  // namespace MarvaneDesign::MVStoneColor
