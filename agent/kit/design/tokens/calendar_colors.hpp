#pragma once

// The colours of the desktop day and streak views that no other token names: rest time, the
// day strip's grips and badges, and the streak path's stones. A fixed colour is the same in
// both appearances.
//
//   fill(Capsule(), MVColor::rest)

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign {

namespace MVColor {
inline const ui::Color rest = adaptiveColor(0x5957BC, 0xA08CF3);  // rest time on a day
}  // namespace MVColor

namespace MVCalendarColor {
// The day strip.
inline const ui::Color badgeDigits = ui::Color::hex(0xEDEBF2);  // on a rest window's badge
inline const ui::Color gripFace = ui::Color::hex(0xF6F5FA);     // grips, the drag bubble
inline const ui::Color gripLines = ui::Color::hex(0x8E8A9C);    // the grip's three lines
inline const ui::Color gripBorder = adaptiveColor(0x8E8A9C, 0x1C1C1F);
inline const ui::Color gripShadow = ui::Color::hex(0x000000, 0.3);
inline const ui::Color bubbleShadow = ui::Color::hex(0x000000, 0.25);
// The night band's knobs.
inline const ui::Color moonFace = ui::Color::hex(0x1B1540);
inline const ui::Color moonSymbol = ui::Color::hex(0xFFD76A);
inline const ui::Color sunSymbol = ui::Color::hex(0x7A5000);
// The streak path's stones: faces, lips, outlines and numbers.
inline const ui::Color keptLip = ui::Color::hex(0x6A9E25);
inline const ui::Color stoneNumber = ui::Color::hex(0x19171F);
inline const ui::Color seedFace = adaptiveColor(0xF6E7D6, 0x3A2E26);
inline const ui::Color missedEdge = adaptiveColor(0xDBD8E6, 0x3A3940);
inline const ui::Color aheadFace = adaptiveColor(0xE8E6F0, 0x2E2E32);
inline const ui::Color aheadLip = adaptiveColor(0xDBD8E6, 0x28272C);
inline const ui::Color linkDotted = adaptiveColor(0xC7C4D3, 0x4D4C54);  // links to days ahead
// The day path's gold node ring.
inline const ui::Color goldRing = adaptiveColor(0xFFDC7A, 0x5A4A20);
}  // namespace MVCalendarColor

}  // namespace MarvaneDesign
