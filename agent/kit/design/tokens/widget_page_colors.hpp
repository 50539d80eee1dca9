#pragma once

// The widgets page's fixed colours, the same in both appearances: the how-to pictures, the
// panel's emblems and tiles, the mock phone's wallpapers and icons, the placed widget's badge
// and the look menu's shadow.
//
//   fill(Circle(), MVWidgetPageColor::badgeGreen)

#include <array>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneDesign::MVWidgetPageColor {

// The how-to pictures: the touch mark, the mock icons, the menu's ink and the two wallpapers.
inline const ui::Color& lilac = MVPalette::brand500;  // #A08CF3
inline const ui::Color& iconInk = MVPalette::ink900;  // #19171F
inline const ui::Color& menuInk = MVColor::onBrand;   // #1B1433
inline std::array<ui::Color, 3> howToDay() {
  return {ui::Color::hex(0xC7DCFA), ui::Color::hex(0xE6DAF7), ui::Color::hex(0xFBE2D3)};
}
inline std::array<ui::Color, 2> howToNight() { return {MVPalette::night900, MVPalette::night700}; }

// The panel: its shadow, a tile's ring and its added badge.
inline const ui::Color& panelShadow = MVColor::night950;  // #120E2E
inline const ui::Color& tileRing = MVPalette::brand500;   // #A08CF3
inline const ui::Color& badgeGreen = MVPalette::leaf500;  // #7DB82F

// The emblems' backgrounds, top (or top-leading) first.
inline std::array<ui::Color, 2> emblemEmber() {
  return {ui::Color::hex(0xEFE8FF), MVPalette::grape200};
}
inline std::array<ui::Color, 2> emblemToday() {
  return {ui::Color::hex(0x6EC6FF), ui::Color::hex(0xD3F0FF)};
}
inline std::array<ui::Color, 2> emblemWorld() {
  return {ui::Color::hex(0x5CBEFF), ui::Color::hex(0xC9ECFF)};
}
inline std::array<ui::Color, 2> emblemTimer() { return {MVPalette::night700, MVPalette::ink900}; }
inline std::array<ui::Color, 2> emblemSOS() { return {MVPalette::coral500, MVPalette::coral600}; }
// The today emblem's card: its day block, the dimmer line, the bar's track and fill.
inline const ui::Color& todayBlock = MVPalette::ink900;  // #19171F
inline const ui::Color& todayLine = MVPalette::ink300;   // #BCB9C8
inline const ui::Color todayTrack = ui::Color::hex(0xE8E6F0);
inline const ui::Color& todayFill = MVPalette::leaf500;  // #7DB82F
// The world emblem: sun, back and front hills, stem and flower.
inline const ui::Color& worldSun = MVColor::moon;             // #FFD76A
inline const ui::Color& worldBackHill = MVPalette::leaf300;   // #C4F28C
inline const ui::Color& worldFrontHill = MVPalette::leaf500;  // #7DB82F
inline const ui::Color& worldStem = MVPalette::leaf600;       // #6A9E25
inline const ui::Color worldFlower = ui::Color::hex(0xFF8DAA);

// The mock phone's wallpapers: three colours each, home screen and lock screen.
inline std::array<ui::Color, 3> homeWallpaper() {
  return {MVPalette::grape200, MVPalette::sky100, ui::Color::hex(0xFFE6D6)};
}
inline std::array<ui::Color, 3> lockWallpaper() {
  return {MVColor::night950, MVColor::night800, MVPalette::night700};
}
inline const ui::Color& appSymbol = MVPalette::ink900;  // #19171F, at 0.3 on the icons

// The placed widget's check badge and its shadow; the look menu's shadow.
inline const ui::Color badgeShadow = ui::Color::black().opacity(0.18);
inline const ui::Color& menuShadow = MVColor::night950;  // #120E2E

}  // namespace MarvaneDesign::MVWidgetPageColor
