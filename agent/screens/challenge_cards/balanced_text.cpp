/*
 * Offers three layouts of the text, from a single line to free wrapping, and shows the first that
 * fits the width; height plays no part in the choice.
 */
#include "agent/screens/challenge_cards/balanced_text.hpp"

#include "agent/screens/challenge_cards/balanced_words.hpp"

namespace MarvaneChallengeCards {

ui::View MVBalancedText::body(ui::Context&) const {
  return ui::ViewThatFits(
             {ui::Text(text).lineLimit(1).fixedSize(), ui::Text(balancedWords(text)).fixedSize(),
              ui::Text(text).fixedSize({.horizontal = false, .vertical = true})},
             {.vertical = false})
      .accessibilityElement()
      .accessibilityLabel(text);
}

}  // namespace MarvaneChallengeCards
