#pragma once

// The icon tile of the create flow's rows: the icon in the secondary text's colour on a 40-point
// well.

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards::internal {

inline ui::View iconTile(MarvaneDesign::MVChallengeIcon icon) {
  using namespace MarvaneDesign;
  return ui::View(
             MVChallengeGlyph{.icon = icon, .size = 21, .stroke = 2.4, .color = MVColor::text2})
      .frame(40, 40)
      .background(ui::fill(ui::RoundedRectangle(12), MVColor::well));
}

}  // namespace MarvaneChallengeCards::internal
