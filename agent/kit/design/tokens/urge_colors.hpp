#pragma once

// The colours of the urge room's pieces that no other token names: the undo toast's dark
// bar, the same in both appearances.
//
//   fill(RoundedRectangle(20), MVColor::toastFace)

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVColor {

inline const ui::Color toastFace = ui::Color::hex(0x1F1838);  // the undo toast's bar

}  // namespace MarvaneDesign::MVColor
