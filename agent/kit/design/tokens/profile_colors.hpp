#pragma once

// The colours of the photo cropper: the dark stage behind the picture, the shade over what
// falls outside the round window, and the hint written on the stage.

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVCropColor {

inline const ui::Color backdrop = ui::Color::hex(0x0E0D10);
inline const ui::Color shade = ui::Color::hex(0x0E0D10, 158.0 / 255.0);
inline const ui::Color hint = ui::Color::hex(0xC0BDCB);

}  // namespace MarvaneDesign::MVCropColor
