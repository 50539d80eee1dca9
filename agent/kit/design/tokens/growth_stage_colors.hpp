#pragma once

// The create flow's growth stage: the pale halo behind the plant and the flat shadow it
// stands on.
//
//   g.fill(halo, ui::Shading::radialGradient({{MVGrowthStageColor::halo, 0}, ...}, ...))

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVGrowthStageColor {

inline const ui::Color halo = adaptiveColor(0xFFFFFF, 0xC8BBFF, 230.0 / 255, 61.0 / 255);
inline const ui::Color ground = adaptiveColor(0x5957BC, 0x000000, 48.0 / 255, 97.0 / 255);

}  // namespace MarvaneDesign::MVGrowthStageColor
