/*
 * Draws a place on the board in one of two forms, chosen by the rank alone.
 */
#include "agent/screens/challenge_page/rank_mark.hpp"

#include <string>

#include "agent/kit/challenge/parts/medal.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

// Rank 3 still gives a medal, rank 4 a plate. Both start at 28 points, so they line up in a
// column. The plate is hidden from accessibility.
ui::View MVRankMark::body(ui::Context&) const {
  if (rank <= 3) return MVMedal{.rank = rank, .size = 28};
  return ui::Text(std::to_string(rank))
      .font(mvNumber(15, ui::TextStyle::callout))
      .monospacedDigit()
      .foregroundStyle(MVColor::text2)
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(0.6))
      .padding(ui::Edges::horizontal(), 5)
      .frame({.minWidth = 28, .minHeight = 28})
      .background(ui::fill(ui::RoundedRectangle(9), MVColor::well))
      .accessibilityHidden();
}

}  // namespace MarvaneChallengePage
