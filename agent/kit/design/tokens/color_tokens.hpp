#pragma once

// The kit's colour vocabulary: every colour a kit view or screen draws with, one value
// for the light appearance and one for the dark, picked when the colour is drawn.
//
//   fill(RoundedRectangle(MVRadius::card), MVColor::surface)   // #FCFCFE, dark #262529
//   Text("Saved").foregroundStyle(MVColor::leafInk)
//
// The tokens are constants made once per process; a fixed token is the same in both
// appearances. The local block page's style sheet carries sixteen of them under its own
// names (blockPageProperties), so the page and the kit never drift apart.

#include <array>
#include <cstdint>
#include <string_view>

#include "agent/ui/color.hpp"

namespace MarvaneDesign {

// A colour that shows `light` in the light appearance and `dark` in the dark one, each
// 0xRRGGBB with its own opacity.
ui::Color adaptiveColor(std::uint32_t light, std::uint32_t dark, double lightAlpha = 1,
                        double darkAlpha = 1);

// The semantic tokens screens draw with.
namespace MVColor {
inline const ui::Color page = adaptiveColor(0xF3F2F7, 0x1C1C1F);
inline const ui::Color surface = adaptiveColor(0xFCFCFE, 0x262529);
inline const ui::Color sunk = adaptiveColor(0xE8E6F0, 0x202023);
inline const ui::Color line = adaptiveColor(0xDBD8E6, 0x37363C);
inline const ui::Color lineSoft = adaptiveColor(0xE8E6F0, 0x2E2D32);
inline const ui::Color text = adaptiveColor(0x19171F, 0xEDEBF2);
inline const ui::Color text2 = adaptiveColor(0x3E3B4A, 0xC0BDCB);
inline const ui::Color text3 = adaptiveColor(0x565266, 0xA6A2B3);
inline const ui::Color disabled = adaptiveColor(0x8E8A9C, 0x6E6B78);
inline const ui::Color choiceEdge = adaptiveColor(0x8E8A9C, 0xA6A2B3);
inline const ui::Color brand = ui::Color::hex(0xA08CF3);
inline const ui::Color brandLip = adaptiveColor(0x5957BC, 0x5640C2);
inline const ui::Color brandInk = adaptiveColor(0x5640C2, 0xC8BBFF);
inline const ui::Color brandTint = adaptiveColor(0xE7E1FD, 0x302A4B);
inline const ui::Color brandWash = adaptiveColor(0xF3F0FF, 0x2A273A);
inline const ui::Color onBrand = ui::Color::hex(0x1B1433);
inline const ui::Color leaf = ui::Color::hex(0x7DB82F);
inline const ui::Color leafInk = adaptiveColor(0x3F6B0E, 0xC4F28C);
inline const ui::Color leafTint = adaptiveColor(0xE4F4C8, 0x2A3A1A);
inline const ui::Color sun = ui::Color::hex(0xFFC53D);
inline const ui::Color sunLip = ui::Color::hex(0xE0A21A);
inline const ui::Color sunInk = adaptiveColor(0x7A5000, 0xFFDC7A);
inline const ui::Color sunTint = adaptiveColor(0xFFF0C2, 0x3A3020);
inline const ui::Color coral = ui::Color::hex(0xFF5A5F);
inline const ui::Color coralInk = adaptiveColor(0xB42A31, 0xFFA3A6);
inline const ui::Color coralTint = adaptiveColor(0xFFE0E0, 0x3D1F2C);
inline const ui::Color sky = ui::Color::hex(0x2CA6F4);
inline const ui::Color skyInk = adaptiveColor(0x0B6AA8, 0x8FD3FF);
inline const ui::Color skyTint = adaptiveColor(0xDBF0FF, 0x14304A);
inline const ui::Color night950 = ui::Color::hex(0x120E2E);
inline const ui::Color night900 = ui::Color::hex(0x1B1540);
inline const ui::Color night800 = ui::Color::hex(0x251D57);
inline const ui::Color night700 = ui::Color::hex(0x33297A);
inline const ui::Color night300 = ui::Color::hex(0xA99BEA);
inline const ui::Color moon = ui::Color::hex(0xFFD76A);
inline const ui::Color slipSeed = ui::Color::hex(0xC8955E);
inline const ui::Color scrim = adaptiveColor(0x19171F, 0x0B0A0E, 0.32, 0.6);
inline const ui::Color wash1 = adaptiveColor(0xE4DEFA, 0x2B2740);
inline const ui::Color wash2 = adaptiveColor(0xEEEBF9, 0x1F1F23);
inline const ui::Color momentWash = adaptiveColor(0xF3F0FF, 0x1C1C1F);
inline const ui::Color momentEyebrow = adaptiveColor(0x5640C2, 0xD3C9FC);
inline const ui::Color hillFront = ui::Color::hex(0x8FE09A);
inline const ui::Color hillBack = ui::Color::hex(0x3DB94F);
// The sweep of a loading placeholder, and a placeholder block's fill.
inline const ui::Color shimmer = adaptiveColor(0xE8E6F0, 0x2A292E);
inline const ui::Color skeleton = adaptiveColor(0xE8E6F0, 0x2C2B30);
// The tinted ground of a desktop list pane.
inline const ui::Color paneFill = adaptiveColor(0xF7F6FA, 0x222125);

// Other names some views use for the same tokens.
inline const ui::Color& fill = sunk;              // disabled faces, tracks, banners
inline const ui::Color& divider = lineSoft;       // row dividers
inline const ui::Color& textDisabled = disabled;  // disabled labels and days
inline const ui::Color& ink = brandInk;           // accent text, chevrons, today
inline const ui::Color& night = night700;         // night tiles and buttons
inline const ui::Color& nightTint = night800;     // the Strict thumb, night tile fill
inline const ui::Color& nightInk = night300;      // ink on night tiles
inline const ui::Color& nightDeep = night900;     // the night pill's fill
inline const ui::Color& gold = moon;              // the night pill's text, Strict title
// The names the wide pages and controls use.
inline const ui::Color& hairline = lineSoft;  // quiet dividers and borders
inline const ui::Color& sunken = sunk;        // recessed fills, the quiet hover wash
inline const ui::Color& wash = brandWash;     // brand washes and callouts
inline const ui::Color& faint = choiceEdge;   // quiet symbols and unselected edges
inline const ui::Color& muted = disabled;     // symbols of controls that are off
// The names the screens' later pieces use.
inline const ui::Color& well = sunk;                // recessed wells and tracks
inline const ui::Color& surface2 = sunk;            // the second surface, under cards
inline const ui::Color& line2 = lineSoft;           // the second, quieter line
inline const ui::Color& alert = coralInk;           // alerting words
inline const ui::Color& alertTint = coralTint;      // behind alerting words
inline const ui::Color& textFaint = disabled;       // the faintest words
inline const ui::Color& personInk = momentEyebrow;  // a person's accent ink
inline const ui::Color& bronze = slipSeed;          // a bronze medal, a slip's stone
inline const ui::Color& seed = slipSeed;            // a seed before it sprouts
// The chosen days of the wide calendar's strip, and the softer bar of a share.
inline const ui::Color wideDayFill = adaptiveColor(0x5957BC, 0xA08CF3);
inline const ui::Color shareBarSoft = adaptiveColor(0xA08CF3, 0xD9CFFF);
}  // namespace MVColor

// The system's own colours, which the wrappers for the looks of older and newer systems
// draw with.
namespace MVSystemColor {
// The tint of a control when no tint is set.
inline const ui::Color accent = ui::Color::hex(0x0A84FF);
// The glassy light along the top of a prominent capsule, fading out towards its middle.
inline const ui::Color glassShine = ui::Color::hex(0xFFFFFF, 0.35);
inline const ui::Color glassShineEnd = ui::Color::hex(0xFFFFFF, 0);
// The page's own colour fading out over the top edge of a scroll view.
inline const ui::Color softEdge = adaptiveColor(0xFFFFFF, 0x1C1C1E, 0.9, 0.9);
inline const ui::Color softEdgeEnd = adaptiveColor(0xFFFFFF, 0x1C1C1E, 0, 0);
}  // namespace MVSystemColor

// A colour of the block page's style sheet: its custom property ("--page") and the
// token it carries. The light value goes in the root rule, the dark value (for a token
// that has one) in the rule for a dark colour scheme.
struct BlockPageProperty {
  std::string_view name;
  ui::Color color;
};

// The sixteen colour properties of the block page's style sheet, in the tokens' order.
const std::array<BlockPageProperty, 16>& blockPageProperties();

}  // namespace MarvaneDesign
