#pragma once

// The kit's palette: hue ramps (the step in the name, lower is lighter) and the few
// adaptive illustration colours, beside the semantic tokens of color_tokens.hpp.
//
//   fill(Circle(), MVPalette::grape500)
//   ui::Color tint = MVPalette::mix(MVColor::surface, MVPalette::leaf500, 0.16, 0.22);

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVPalette {

inline const ui::Color leaf50 = ui::Color::hex(0xF3FAE6);
inline const ui::Color leaf100 = ui::Color::hex(0xE4F4C8);
inline const ui::Color leaf300 = ui::Color::hex(0xC4F28C);
inline const ui::Color leaf500 = ui::Color::hex(0x7DB82F);
inline const ui::Color leaf600 = ui::Color::hex(0x6A9E25);
inline const ui::Color leaf700 = ui::Color::hex(0x3F6B0E);

inline const ui::Color sun300 = ui::Color::hex(0xFFDC7A);
inline const ui::Color sun500 = ui::Color::hex(0xFFC53D);
inline const ui::Color sun600 = ui::Color::hex(0xE0A21A);
inline const ui::Color sun800 = ui::Color::hex(0x7A5000);

inline const ui::Color sky100 = ui::Color::hex(0xDBF0FF);
inline const ui::Color sky300 = ui::Color::hex(0x8FD3FF);
inline const ui::Color sky500 = ui::Color::hex(0x2CA6F4);
inline const ui::Color sky700 = ui::Color::hex(0x0B6AA8);

inline const ui::Color grape200 = ui::Color::hex(0xD8C9FF);
inline const ui::Color grape300 = ui::Color::hex(0xBBA2FA);
inline const ui::Color grape400 = ui::Color::hex(0x9C74F2);
inline const ui::Color grape500 = ui::Color::hex(0x8250E6);
inline const ui::Color grape600 = ui::Color::hex(0x6A3CCB);
inline const ui::Color grape700 = ui::Color::hex(0x5429AE);
inline const ui::Color grape800 = ui::Color::hex(0x3E1F85);

// The night buttons' names for three grape steps.
inline const ui::Color& violet100 = grape200;
inline const ui::Color& violet400 = grape500;
inline const ui::Color& violet600 = grape700;

inline const ui::Color coral50 = ui::Color::hex(0xFFF1F1);
inline const ui::Color coral300 = ui::Color::hex(0xFFA3A6);
inline const ui::Color coral500 = ui::Color::hex(0xFF5A5F);
inline const ui::Color coral600 = ui::Color::hex(0xD93A42);
inline const ui::Color coral700 = ui::Color::hex(0xB42A31);

inline const ui::Color night300 = ui::Color::hex(0xA99BEA);
inline const ui::Color night700 = ui::Color::hex(0x33297A);
inline const ui::Color night900 = ui::Color::hex(0x1B1540);

inline const ui::Color ink300 = ui::Color::hex(0xBCB9C8);
inline const ui::Color ink900 = ui::Color::hex(0x19171F);

inline const ui::Color brand300 = ui::Color::hex(0xC8BBFF);
inline const ui::Color brand400 = ui::Color::hex(0xB3A1FF);
inline const ui::Color brand500 = ui::Color::hex(0xA08CF3);
inline const ui::Color brand600 = ui::Color::hex(0x5957BC);
inline const ui::Color brand700 = ui::Color::hex(0x5640C2);
inline const ui::Color brand900 = ui::Color::hex(0x2A1F66);

inline const ui::Color pathPassed = adaptiveColor(0xC4F28C, 0x2E5A3E);
inline const ui::Color pathAhead = adaptiveColor(0xC7C4D3, 0x4D4C54);
inline const ui::Color tuftA = adaptiveColor(0xC4F28C, 0x24563A);
inline const ui::Color tuftB = adaptiveColor(0x7DB82F, 0x2E7D46);
inline const ui::Color spur = adaptiveColor(0x8FD3FF, 0x245A80);
inline const ui::Color futureLip = adaptiveColor(0xBCB9C8, 0x414047);
inline const ui::Color sunEdge = adaptiveColor(0xFFDC7A, 0x5A4A20);
// The SOS chip's edge: coral 300, faint in the dark appearance.
inline const ui::Color coralEdge = adaptiveColor(0xFFA3A6, 0xFFA3A6, 1, 71.0 / 255.0);

inline const ui::Color darkTrack = ui::Color::hex(0x19171F, 41.0 / 255.0);

// The names the garden's and the later screens' pieces use for the ramps' steps. The lips are
// the fixed steps, not the adaptive MVColor::sunLip and MVColor::brandLip.
inline const ui::Color& leafLight = leaf300;
inline const ui::Color& leaf = leaf500;
inline const ui::Color& leafDeep = leaf600;
inline const ui::Color& leafInk = leaf700;
inline const ui::Color& sunLight = sun300;
inline const ui::Color& sun = sun500;
inline const ui::Color& sunDeep = sun600;
inline const ui::Color& sunLip = sunEdge;
inline const ui::Color& text = ink900;
inline const ui::Color& coal = ink900;
inline const ui::Color& brandLight = brand400;
inline const ui::Color& brand = brand500;
inline const ui::Color& brandLip = brand600;
inline const ui::Color& ink = brand700;

// A colour that lies `light` of the way from `base` to `second` in the light appearance
// and `dark` of the way in the dark one, each channel blended in sRGB, always opaque
// (even when either colour is translucent).
ui::Color mix(const ui::Color& base, const ui::Color& second, double light, double dark);

}  // namespace MarvaneDesign::MVPalette
