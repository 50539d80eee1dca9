#pragma once

// The 2-point rule in the divider's colour, across the whole width, that the room lays over an
// edge of a piece (the top of a card's foot, the bottom of a field).

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards::internal {

inline constexpr double kDividerRule = 2;

inline ui::View dividerRule() {
  return ui::fill(ui::Rectangle(), MarvaneDesign::MVColor::divider)
      .frame({.maxWidth = ui::infinity, .minHeight = kDividerRule, .maxHeight = kDividerRule});
}

}  // namespace MarvaneChallengeCards::internal
