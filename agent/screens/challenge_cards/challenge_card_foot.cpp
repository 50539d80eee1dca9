/*
 * Builds the card's foot as one row of faces, sentence and trailing view, with the dividing rule
 * laid over its top edge.
 */
#include "agent/screens/challenge_cards/challenge_card_foot.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_cards/count_text.hpp"
#include "agent/screens/challenge_cards/internal/divider_rule.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kFootSpacing = 10;
constexpr double kFootTop = 14;
constexpr double kFootPeopleSize = 13;
constexpr double kFootPeopleLine = 1.3;
constexpr int kFootPeopleLines = 2;

}  // namespace

ui::View MVChallengeCardFoot::body(ui::Context&) const {
  // The unbounded width lets the sentence take the room the faces leave, which pushes `end` to the
  // trailing edge even when the text is short.
  ui::View sentence = ui::View(MVCountText{.text = people,
                                           .numbers = numbers,
                                           .base = MVColor::text2,
                                           .size = kFootPeopleSize,
                                           .weight = MVWeight::extraBold,
                                           .line = kFootPeopleLine,
                                           .stack = true,
                                           .lines = kFootPeopleLines})
                          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  // The padding comes before the overlay, so the rule sits at the top of the padded box, 14 points
  // above the row. Swapping the two would draw the rule against the faces.
  return ui::HStack({.spacing = kFootSpacing}, {faces, sentence, end})
      .padding(ui::Edges::only(ui::Edge::top), kFootTop)
      .overlay(internal::dividerRule(), ui::Alignment::top());
}

}  // namespace MarvaneChallengeCards
