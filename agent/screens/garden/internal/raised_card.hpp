#pragma once

// The raised card the beds and the goal stand on: a surface face over a line-coloured lip,
// corner radius 24.

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden::internal {

inline ui::View raisedCardShape() {
  namespace MVColor = MarvaneDesign::MVColor;
  return MarvaneDesign::LipShape{.shape = ui::RoundedRectangle(24),
                                 .face = MVColor::surface,
                                 .lip = MVColor::line,
                                 .border = MVColor::line,
                                 .borderWidth = 2,
                                 .depth = 4,
                                 .pressed = false};
}

// A capsule bar `share` of the width offered, at least 2 % of it and at most all of it.
inline double barShare(double share) {
  if (!(share > 0.02)) return 0.02;
  return share > 1 ? 1 : share;
}

}  // namespace MarvaneGarden::internal
