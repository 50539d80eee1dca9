#pragma once

// What the slip entries and the gap rows share: the rail's measures and colour.

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge::internal {

inline constexpr double kSlipRailWidth = 14;
inline constexpr double kSlipRailLine = 2;
inline const ui::Color& slipRailInk() { return MarvaneDesign::MVColor::line; }

}  // namespace MarvaneUrge::internal
