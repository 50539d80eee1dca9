/*
 * Stacks the identity, the date window and the foot in one padded column, then hands it to the
 * shared card button with the caller's action and label. Nothing is worked out here: the dates,
 * counts and pill words arrive as finished text.
 */
#include "agent/screens/challenge_cards/challenge_upcoming_card.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_cards/challenge_card_foot.hpp"
#include "agent/screens/challenge_cards/challenge_pill.hpp"
#include "agent/screens/challenge_cards/internal/card_button.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kUpcomingPadding = 16;
constexpr double kUpcomingSpacing = 12;
constexpr double kUpcomingWindowSize = 14;
}  // namespace

ui::View MVChallengeUpcomingCard::body(ui::Context&) const {
  // The padding goes on before the column becomes the button's content, so the margin is part of
  // the button. Only the window's height is fixed to its natural size, so a long one wraps.
  const ui::View column =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kUpcomingSpacing},
                 {identity.withChevron(),
                  mvLineBox(ui::Text(window),
                            MVLineBox::weighted(MVWeight::extraBold, kUpcomingWindowSize,
                                                std::nullopt, ui::TextStyle::subheadline))
                      .foregroundStyle(MVColor::text2)
                      .fixedSize({.horizontal = false, .vertical = true}),
                  MVChallengeCardFoot{
                      .people = people,
                      .numbers = peopleNumbers,
                      .faces = faces,
                      .end = MVChallengePill{.tone = MVChallengePillTone::soon, .text = pill}}})
          .padding(kUpcomingPadding);
  return internal::challengeCardButton(column, action, label);
}

}  // namespace MarvaneChallengeCards
