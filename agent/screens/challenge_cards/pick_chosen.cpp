/*
 * Sets the chosen word and a check glyph side by side, both in MVChallengeColor::ink.
 */
#include "agent/screens/challenge_cards/pick_chosen.hpp"

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

ui::View MVPickChosen::body(ui::Context&) const {
  // fixedSize holds the one-line word at its own width, so in a tight MVPickRow it is the wrapping
  // title that gives way.
  return ui::HStack(
      {.spacing = 6},
      {mvLineBox(ui::Text(value),
                 MVLineBox::weighted(MVWeight::black, 14, std::nullopt, ui::TextStyle::subheadline))
           .foregroundStyle(MVChallengeColor::ink)
           .lineLimit(1)
           .fixedSize(),
       MVChallengeGlyph{.icon = MVChallengeIcon::check,
                        .size = 18,
                        .stroke = 3,
                        .color = MVChallengeColor::ink}});
}

}  // namespace MarvaneChallengeCards
