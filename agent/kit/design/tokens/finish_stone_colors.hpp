#pragma once

// The ended screen's finish stones: a seed day's face, warmer than the path's seed stone. The
// other faces and lips are the palette's greens and golds and the challenge mist.
//
//   ctx.fill(face, MVFinishStoneInk::seedFace)

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVFinishStoneInk {

inline const ui::Color seedFace = adaptiveColor(0xFFF0C2, 0x5A3A1E);

}  // namespace MarvaneDesign::MVFinishStoneInk
