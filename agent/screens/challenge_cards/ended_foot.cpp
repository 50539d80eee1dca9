/*
 * Lays the main action and the share key in one top-aligned row. The unlimited width on the first
 * makes it take whatever room the second leaves, and the rule is overlaid, so it adds no height.
 */
#include "agent/screens/challenge_cards/ended_foot.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_cards/internal/divider_rule.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

ui::View MVEndedFoot::body(ui::Context&) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10},
                    {primary.frame({.maxWidth = ui::infinity}), share})
      .padding(ui::EdgeInsets{.top = 12, .leading = 16, .bottom = 16, .trailing = 16})
      .background(ui::View(MVColor::page))
      .overlay(internal::dividerRule(), ui::Alignment::top());
}

}  // namespace MarvaneChallengeCards
