#pragma once

// The achievement badge's metals, ribbon and padlock. A metal is eight colours from the rim's
// highlight to the ink of its words; an earned badge wears its rarity's metal in both
// appearances, a locked one the pewter of the appearance it is drawn in.
//
//   g.fill(shield, MVBadgeColor::gold.face)

#include <array>

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign {

struct MVBadgeMetal {
  ui::Color light, rim, rimShade, deep, faceLight, face, faceDeep, ink;
  friend bool operator==(const MVBadgeMetal&, const MVBadgeMetal&) = default;
};

namespace MVBadgeColor {

// One colour in both appearances.
inline ui::Color badgeFixed(std::uint32_t rgb) { return adaptiveColor(rgb, rgb); }
// A metal from its eight colours in MVBadgeMetal's order.
inline MVBadgeMetal badgeMetalOf(const std::array<std::uint32_t, 8>& rgb) {
  return {badgeFixed(rgb[0]), badgeFixed(rgb[1]), badgeFixed(rgb[2]), badgeFixed(rgb[3]),
          badgeFixed(rgb[4]), badgeFixed(rgb[5]), badgeFixed(rgb[6]), badgeFixed(rgb[7])};
}

// clang-format off
inline const MVBadgeMetal bronze = badgeMetalOf(
    {0xFFE6C9, 0xF0AE74, 0xC97B3D, 0x85461A, 0xF6B77C, 0xDB8746, 0xA9581E, 0x7A3F14});
inline const MVBadgeMetal blue = badgeMetalOf(
    {0xE8F7FF, 0x8FD3FF, 0x3FA4E6, 0x0C5590, 0x6CCBFF, 0x2CA6F4, 0x1272BA, 0x0B6AA8});
inline const MVBadgeMetal violet = badgeMetalOf(
    {0xF1EAFF, 0xBBA2FA, 0x8D63EA, 0x3E1F85, 0xA884FA, 0x8250E6, 0x5429AE, 0x3E1F85});
inline const MVBadgeMetal gold = badgeMetalOf(
    {0xFFF8DC, 0xFFD866, 0xE6A41A, 0x8F5A00, 0xFFD75E, 0xFFB82E, 0xDB8A00, 0x7A5000});
inline const MVBadgeMetal pewterLight = badgeMetalOf(
    {0xF8F7FA, 0xDBD8E6, 0xCBC6DB, 0xA9A3BE, 0xE8E6F0, 0xDDD9E8, 0xC3BED4, 0x8E8A9C});
inline const MVBadgeMetal pewterDark = badgeMetalOf(
    {0x6F6893, 0x4F4872, 0x3B355B, 0x221D3E, 0x575079, 0x443E66, 0x332D52, 0xA9A3C6});
// clang-format on

// The day count's ribbon, from its lightest face to its darkest fold.
using Ribbon = std::array<ui::Color, 5>;
// clang-format off
inline const Ribbon ribbonEarned{badgeFixed(0xFFFDF7), badgeFixed(0xF0E1C6), badgeFixed(0xE9D6B4),
                                 badgeFixed(0xC4A979), badgeFixed(0x9E8355)};
inline const Ribbon ribbonPewterLight{badgeFixed(0xFFFFFF), badgeFixed(0xE8E6F0),
                                      badgeFixed(0xDBD8E6), badgeFixed(0xBDB7CF),
                                      badgeFixed(0xA9A3BE)};
inline const Ribbon ribbonPewterDark{badgeFixed(0x6F6893), badgeFixed(0x4F4872),
                                     badgeFixed(0x3B355B), badgeFixed(0x221D3E),
                                     badgeFixed(0x221D3E)};
// clang-format on

// The padlock of a locked badge: the disc's drop shadow and the disc.
inline const ui::Color padlockShadow = adaptiveColor(0x3E3B4A, 0x120E2E);
inline const ui::Color padlockDisc = adaptiveColor(0x565266, 0x3E3B4A);

}  // namespace MVBadgeColor

}  // namespace MarvaneDesign
