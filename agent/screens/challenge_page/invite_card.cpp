/*
 * Stacks a heading, the caller's two views and a note at 12-point intervals and hands the padded
 * stack to raisedCard with the challenge inks. The code and action views are placed as they come,
 * and nothing here merges or hides them for accessibility, so they keep their own behaviour.
 */
#include "agent/screens/challenge_page/invite_card.hpp"

#include <utility>
#include <vector>

#include "agent/kit/challenge/parts/challenge_type.hpp"
#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/challenge_page/internal/raised_card.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

// The title's frame stretches to the full width, which pushes the short text, when there is one,
// to the trailing edge.
ui::View inviteHeading(const MVInviteCard& card) {
  std::vector<ui::View> parts{
      ui::Text(card.title)
          .font(mvNumber(20, ui::TextStyle::title3))
          .monospacedDigit()
          .foregroundStyle(MVColor::text)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  if (card.right)
    parts.push_back(
        ui::Text(*card.right).font(MVPageType::tag()).foregroundStyle(MVColor::text3).lineLimit(1));
  return ui::HStack({.alignment = ui::VerticalAlignment::center()}, std::move(parts));
}

}  // namespace

ui::View MVInviteCard::body(ui::Context&) const {
  // The stretch to full width comes before raisedCard because the face and border are sized to the
  // content they are given.
  return internal::raisedCard(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                 {inviteHeading(*this), code, action,
                  ui::Text(note)
                      .font(MVPageType::note())
                      .foregroundStyle(MVColor::text3)
                      .lineSpacing(3)
                      .fixedSize({.horizontal = false, .vertical = true})})
          .padding(16)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
      {.face = MVChallengeInk::cardWash, .edge = MVChallengeInk::cardEdge});
}

}  // namespace MarvaneChallengePage
