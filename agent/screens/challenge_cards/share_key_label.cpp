/*
 * Draws the share button's label from fixed values, so its body reads nothing from the context.
 */
#include "agent/screens/challenge_cards/share_key_label.hpp"

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
// The square's side is well above the symbol's font size, 20, which leaves room around it.
constexpr double kShareKeySide = 54;
constexpr double kShareSymbol = 20;
}  // namespace

ui::View MVShareKeyLabel::body(ui::Context&) const {
  return ui::Symbol("square.and.arrow.up")
      .font(mvSystemFont(kShareSymbol, ui::FontWeight::bold))
      .foregroundStyle(MVChallengeInk::accentText)
      .frame(kShareKeySide, kShareKeySide);
}

}  // namespace MarvaneChallengeCards
