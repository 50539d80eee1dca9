/*
 * Draws the stone as three stacked layers, a lip, a face and a flag symbol, sized by the constants
 * below rather than by the space offered.
 */
#include "agent/screens/challenge_cards/flag_stone.hpp"

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kFlagStoneWidth = 88;
constexpr double kFlagStoneHeight = 82;
constexpr double kFlagStoneRadius = 22;
constexpr double kFlagStoneLip = 5;
constexpr double kFlagStoneSymbol = 32;
}  // namespace

// Later layers cover earlier ones, so the lip must come first. Its offset moves the drawing
// without enlarging the frame: the lip ends 87 points down in an 82-point frame, and clipping to
// that frame would remove it.
ui::View MVFlagStone::body(ui::Context&) const {
  return ui::ZStack({ui::fill(ui::RoundedRectangle(kFlagStoneRadius), MVChallengeInk::stoneLip)
                         .offset(0, kFlagStoneLip),
                     ui::fill(ui::RoundedRectangle(kFlagStoneRadius), MVChallengeInk::stoneFace),
                     ui::Symbol("flag")
                         .font(mvSystemFont(kFlagStoneSymbol, ui::FontWeight::bold))
                         .foregroundStyle(MVColor::muted)})
      .frame(kFlagStoneWidth, kFlagStoneHeight)
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
