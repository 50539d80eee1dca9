#pragma once

// The journey trail's colours that neither the semantic tokens nor the palette name: the face
// of a day ahead, the pale reading pill's lip, and the stop sheet's token. The path, the bushes,
// the reading link and the lips of the other stones are the palette's (pathPassed, tuftA …).
//
//   LipShape{.shape = ui::RoundedRectangle(16), .face = MVTrailColor::futureFace, ...}

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVTrailColor {

inline const ui::Color futureFace = adaptiveColor(0xE8E6F0, 0x262529);
inline const ui::Color readLip = adaptiveColor(0x8FD3FF, 0x0B3A5C);
inline const ui::Color tokenFace = adaptiveColor(0xFFF9E6, 0x202023);
inline const ui::Color tokenRing = adaptiveColor(0xC8BBFF, 0xB3A1FF);

}  // namespace MarvaneDesign::MVTrailColor
