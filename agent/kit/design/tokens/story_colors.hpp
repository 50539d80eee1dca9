#pragma once

// The fixed colours of the explainer stories' painted stages, as sRGB numbers (red in bits
// 16-23) with the opacity beside those that are see-through. The stories mix them per frame in
// their own colour type, so they stay numbers here rather than interface colours.
//
//   MVRGBA::hex(MVStoryColor::brainHealthyBody, 1)

#include <cstdint>

namespace MarvaneDesign::MVStoryColor {

// The brain's two tones in each state, the glow behind it and the edges of its spreads.
inline constexpr std::uint32_t brainHealthyBody = 0x74D16A;
inline constexpr std::uint32_t brainHealthyBack = 0x5DBE55;
inline constexpr std::uint32_t brainFloodedBody = 0xFF4F57;
inline constexpr std::uint32_t brainFloodedBack = 0xE63D46;
inline constexpr std::uint32_t brainDulledBody = 0xB9565D;
inline constexpr std::uint32_t brainDulledBack = 0xA24951;
inline constexpr std::uint32_t brainHealthyWash = 0x3DB94F;
inline constexpr double brainHealthyWashAlpha = 46.0 / 255;
inline constexpr std::uint32_t brainFloodedWash = 0xFF4F57;
inline constexpr double brainFloodedWashAlpha = 61.0 / 255;
inline constexpr std::uint32_t brainDulledWash = 0xB9565D;
inline constexpr double brainDulledWashAlpha = 41.0 / 255;
inline constexpr std::uint32_t brainFloodEdge = 0xFF8F6B;
inline constexpr std::uint32_t brainHealEdge = 0x9BE38F;

}  // namespace MarvaneDesign::MVStoryColor
