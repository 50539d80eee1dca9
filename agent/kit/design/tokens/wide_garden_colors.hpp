#pragma once

// The colours of the wide garden's share bar that the other tokens lack: the wide day bar's
// fill and the soft violet beside it.
//
//   fill(Rectangle(), MVWideGardenColor::shareBarSoft)

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVWideGardenColor {

inline const ui::Color wideDayFill = adaptiveColor(0x5957BC, 0xA08CF3);
inline const ui::Color shareBarSoft = adaptiveColor(0xA08CF3, 0xD9CFFF);

}  // namespace MarvaneDesign::MVWideGardenColor
