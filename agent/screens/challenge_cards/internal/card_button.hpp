#pragma once

// The button a challenge card is: the card's column as the label of a card press, read as one
// element with the caller's label, whatever the card holds.

#include <functional>
#include <string>

#include "agent/screens/challenge_cards/challenge_card_press.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards::internal {

inline ui::View challengeCardButton(ui::View column, std::function<void()> action,
                                    std::string label) {
  return ui::Button(std::move(column), std::move(action))
      .buttonStyle(MVChallengeCardPress{})
      .accessibilityElement()
      .accessibilityLabel(std::move(label))
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneChallengeCards::internal
