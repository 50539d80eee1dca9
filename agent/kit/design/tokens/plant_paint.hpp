#pragma once

// The paints of the garden's plants and pots, as 0xRRGGBB sRGB values: the plant art's table
// stores its colours as numbers (a table of many small operations, drawn opaque with each
// operation's own alpha), and the pot drawing picks its clay or gold from the same names.
// The same in both appearances.
//
//   {"M134 60L134 18", {}, MVPlantPaint::stem, 5.5, true, false, 1}

#include <cstdint>

namespace MarvaneDesign::MVPlantPaint {

// The seed and its shine.
inline constexpr std::uint32_t seedHull = 0xB98A57;
inline constexpr std::uint32_t seedShine = 0xD9AE7C;
// Stems, leaves and their veins.
inline constexpr std::uint32_t stem = 0x4FA82F;
inline constexpr std::uint32_t leafBright = 0x7BD34E;
inline constexpr std::uint32_t leafMid = 0x5DBE37;
inline constexpr std::uint32_t vein = 0xC4F0A4;
// Buds, petals and the hearts of the flowers.
inline constexpr std::uint32_t budPink = 0xFF8DAA;
inline constexpr std::uint32_t blossomRose = 0xFF6F91;
inline constexpr std::uint32_t petalGold = 0xFFC53D;
inline constexpr std::uint32_t petalAmber = 0xE0A21A;
inline constexpr std::uint32_t white = 0xFFFFFF;
inline constexpr std::uint32_t blush = 0xFFE0E8;
inline constexpr std::uint32_t heart = 0x7A4A12;
inline constexpr std::uint32_t heartShine = 0xB07A2E;
// The tree: bark, fruit and the star tree's glow and crown.
inline constexpr std::uint32_t bark = 0x9A6A3C;
inline constexpr std::uint32_t barkDeep = 0x7A5130;
inline constexpr std::uint32_t fruitShine = 0xFFE7A3;
inline constexpr std::uint32_t glowOuter = 0xFFF0C2;
inline constexpr std::uint32_t glowInner = 0xFFF7DC;
inline constexpr std::uint32_t starCrown = 0x3FA45B;
inline constexpr std::uint32_t starCrownLight = 0x6FD38A;
// The pot: body, rim and the line under the rim, in clay and in gold; its label's plate and
// words (the words are the flowers' heart brown).
inline constexpr std::uint32_t clayBody = 0xE0855A;
inline constexpr std::uint32_t clayRim = 0xF09A6C;
inline constexpr std::uint32_t clayLine = 0xC86E45;
inline constexpr std::uint32_t goldBody = 0xF5B82E;
inline constexpr std::uint32_t goldRim = 0xFFD25E;
inline constexpr std::uint32_t goldLine = 0xD99A16;
inline constexpr std::uint32_t plate = 0xFFF4E0;
inline constexpr std::uint32_t label = heart;

}  // namespace MarvaneDesign::MVPlantPaint
