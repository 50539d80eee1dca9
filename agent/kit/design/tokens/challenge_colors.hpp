#pragma once

// The challenge pieces' colours: MVChallengeColor, the text and accent colours of the challenge
// page and cards, and MVChallengeInk, the path's stones and lines and the page's washes. Values
// another token already holds are that token under the challenge's name.
//
//   fill(RoundedRectangle(16), MVChallengeInk::cardWash)
//   Text(count).foregroundStyle(MVChallengeColor::ink)

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"

namespace MarvaneDesign {

namespace MVChallengeColor {
inline const ui::Color mist = adaptiveColor(0xE8E6F0, 0x2E2E32);
inline const ui::Color mistDeep = adaptiveColor(0xDBD8E6, 0x4D4C54);
inline const ui::Color lavender = adaptiveColor(0xB9A9FF, 0xB9A9FF);
inline const ui::Color& ink = MVColor::momentEyebrow;   // #5640C2 / #D3C9FC
inline const ui::Color& sky = MVInboxColor::infoBadge;  // #1A88D0 in both
inline const ui::Color amber = adaptiveColor(0xE0A21A, 0xFFDC7A);
inline const ui::Color gold = adaptiveColor(0xFFC53D, 0xFFDC7A);
inline const ui::Color lilac = adaptiveColor(0xC8BBFF, 0xD3C9FC);
inline const ui::Color shade = adaptiveColor(0x000000, 0x000000, 36.0 / 255, 36.0 / 255);
inline const ui::Color rim = adaptiveColor(0xD3C9FC, 0x000000, 1, 64.0 / 255);
}  // namespace MVChallengeColor

namespace MVChallengeInk {
inline const ui::Color& stoneFace = MVChallengeColor::mist;
inline const ui::Color stoneLip = adaptiveColor(0xDBD8E6, 0x28272C);
inline const ui::Color seedFace = adaptiveColor(0xF6E7D6, 0x3A2E26);
inline const ui::Color& linePassed = MVPalette::pathPassed;  // #C4F28C / #2E5A3E
inline const ui::Color lineSeed = adaptiveColor(0xDDB68C, 0x7A5A3A);
inline const ui::Color lineMuted = adaptiveColor(0xDBD8E6, 0x3A3940);
inline const ui::Color& lineAhead = MVPalette::pathAhead;  // #C7C4D3 / #4D4C54
inline const ui::Color& barRest = MVChallengeColor::mistDeep;
inline const ui::Color& quietText = MVChallengeColor::mistDeep;
inline const ui::Color& accentText = MVColor::momentEyebrow;
inline const ui::Color youWash = adaptiveColor(0xF3F0FF, 0x302A4B);
inline const ui::Color cardWash = adaptiveColor(0xF3F0FF, 0x262529);
inline const ui::Color cardEdge = adaptiveColor(0xD3C9FC, 0x37363C);
inline const ui::Color stageGlow = adaptiveColor(0xFFFFFF, 0xC8BBFF, 217.0 / 255, 41.0 / 255);
inline const ui::Color stageShadow = adaptiveColor(0x5957BC, 0x000000, 51.0 / 255, 107.0 / 255);
}  // namespace MVChallengeInk

}  // namespace MarvaneDesign
