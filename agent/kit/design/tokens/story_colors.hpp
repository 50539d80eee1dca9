#pragma once

// The fixed colours of the explainer stories' painted stages. Those the brain story mixes per
// frame in its own colour type are sRGB numbers (red in bits 16-23) with the opacity beside
// those that are see-through; those it only draws are interface colours.
//
//   MVRGBA::hex(MVStoryColor::brainHealthyBody, 1)

#include <cstdint>

#include "agent/ui/color.hpp"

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

// The brain's drawing: the ink of its outlines and folds, the red streams and their beads, the
// ground shadow (at 41/255), and the sparkles' four colours.
inline const ui::Color brainInk = ui::Color::hex(0x1F1838);
inline const ui::Color brainStream = ui::Color::hex(0xE8323D);
inline const ui::Color brainStreamTip = ui::Color::hex(0xFFB3A1);
inline const ui::Color brainShadow = ui::Color::hex(0x1F1838, 41.0 / 255);
inline const ui::Color brainLeaf = ui::Color::hex(0x7DB82F);
inline const ui::Color sparkleSun = ui::Color::hex(0xFFC53D);
inline const ui::Color sparkleLilac = ui::Color::hex(0xBBA2FA);
inline const ui::Color sparkleSky = ui::Color::hex(0x2CA6F4);

}  // namespace MarvaneDesign::MVStoryColor
