#pragma once

// The colours of particular kit pieces that no other token names: the sheets and cards
// (answer cards, banners, reading pages, washes, week strips), the inbox's badges and the
// chat palette of avatars. Beside the semantic tokens of color_tokens.hpp and the palette.
//
//   fill(RoundedRectangle(22), MVSheetColor::bannerFace)

#include <array>

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign {

namespace MVSheetColor {
inline const ui::Color cleanFace = adaptiveColor(0xF3FAE6, 0x2A3A1A);    // a picked clean answer
inline const ui::Color bannerFace = adaptiveColor(0xFCFCFE, 0x2E2D32);   // the in-app banner
inline const ui::Color weekNeutral = adaptiveColor(0xE8E6F0, 0x2E2E32);  // days without a mark
inline const ui::Color replyInk = adaptiveColor(0x2A1F66, 0xEDEBF2);     // the answer panel's reply
inline const ui::Color washOff = adaptiveColor(0xE0DEEA, 0x28272B);
inline const ui::Color washPausedTop = adaptiveColor(0xFFD9DB, 0x4A2233);
inline const ui::Color washPausedBottom = adaptiveColor(0xFFEDEE, 0x2A1730);
inline const ui::Color washStrictTop = adaptiveColor(0xFFE7A6, 0x4E4770);
inline const ui::Color washStrictBottom = adaptiveColor(0xFFF4D6, 0x272530);
inline const ui::Color factShadow = ui::Color::hex(0x28145A, 0.16);
inline const ui::Color cardShadow = ui::Color::hex(0x120E2E, 0.16);
inline const ui::Color playDisc = ui::Color::hex(0x000000, 0.55);
inline const ui::Color durationBadge = ui::Color::hex(0x000000, 0.72);
}  // namespace MVSheetColor

namespace MVInboxColor {
inline const ui::Color communityInk = adaptiveColor(0x5640C2, 0xD3C9FC);
inline const ui::Color infoBadge = ui::Color::hex(0x1A88D0);
inline const ui::Color neutralBadge = adaptiveColor(0x565266, 0x33297A);
}  // namespace MVInboxColor

// The chat palette that colours members' avatars by their hue, 0 to 7.
inline const std::array<ui::Color, 8> kChatHues{
    adaptiveColor(0xB4451F, 0xF0906E), adaptiveColor(0x1F6FA8, 0x71B7E8),
    adaptiveColor(0x1F7A46, 0x6FCB92), adaptiveColor(0xA4368A, 0xE191C6),
    adaptiveColor(0x8A5A12, 0xDCAE63), adaptiveColor(0x5348B8, 0xA39CF0),
    adaptiveColor(0x0F6E6A, 0x5FC5C0), adaptiveColor(0xB02F4C, 0xF0839A)};

}  // namespace MarvaneDesign
