#pragma once

// The rank medal's coins: the face and the lip below it for the first three places, and the
// dark figure set on them. The same in both appearances, as metal is.
//
//   fill(Circle(), MVMedalColor::face(1))   // gold

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneDesign::MVMedalColor {

inline const ui::Color goldFace = MVColor::sun;    // #FFC53D
inline const ui::Color goldLip = MVColor::sunLip;  // #E0A21A
inline const ui::Color silverFace = adaptiveColor(0xD9D6E3, 0xD9D6E3);
inline const ui::Color silverLip = adaptiveColor(0xBCB9C8, 0xBCB9C8);
inline const ui::Color bronzeFace = adaptiveColor(0xE8A46A, 0xE8A46A);
inline const ui::Color bronzeLip = adaptiveColor(0xC77B3A, 0xC77B3A);
inline const ui::Color& figure = MVPalette::ink900;  // #19171F

}  // namespace MarvaneDesign::MVMedalColor
