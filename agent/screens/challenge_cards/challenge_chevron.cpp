#include "agent/screens/challenge_cards/challenge_chevron.hpp"

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kChevronSize = 20;
constexpr double kChevronStroke = 2.6;
}  // namespace

// The soft grey of a choice's edge (#8E8A9C, #A6A2B3 in the dark).
ui::View MVChallengeChevron::body(ui::Context&) const {
  return MVChallengeGlyph{.icon = MVChallengeIcon::chevron,
                          .size = kChevronSize,
                          .stroke = kChevronStroke,
                          .color = MVColor::choiceEdge};
}

}  // namespace MarvaneChallengeCards
