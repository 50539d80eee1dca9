#pragma once

// The colours of the protection settings components that no other token names: the morning
// views' warm card, page, track and line, and the brand marks of the outside services whose
// apps the settings list. The marks keep their own colours in both appearances.
//
//   fill(RoundedRectangle(28), MVColor::dawn)

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign {

namespace MVColor {
inline const ui::Color dawn = adaptiveColor(0xFFF8EA, 0x3A3020);       // the dawn card
inline const ui::Color dawnPage = adaptiveColor(0xFFF8EA, 0x1C1C1F);   // the morning screens
inline const ui::Color dawnTrack = adaptiveColor(0xF6ECD4, 0x202023);  // the morning screens
inline const ui::Color dawnLine = adaptiveColor(0xF0E2C0, 0x37363C);   // dividers, dots to come
}  // namespace MVColor

namespace MVBrandColor {
inline const ui::Color whatsapp = ui::Color::hex(0x25D366);
inline const ui::Color telegramTop = ui::Color::hex(0x2AABEE);
inline const ui::Color telegramBottom = ui::Color::hex(0x229ED9);
inline const ui::Color instagram = ui::Color::hex(0xE4405F);
inline const ui::Color youtube = ui::Color::hex(0xFF0000);
}  // namespace MVBrandColor

}  // namespace MarvaneDesign
