/*
 * Stacks a title and a line into a column that fills the width beside the caller's face, then pads
 * and tints the whole.
 */
#include "agent/screens/challenge_cards/challenge_problem.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

ui::View MVChallengeProblem::body(ui::Context&) const {
  // Both texts keep their full height but not their full width, so long words wrap and the notice
  // grows taller. Leading alignment is given twice: for the texts within the stack, and for the
  // stack within its stretched frame.
  const ui::View words =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                 {mvLineBox(ui::Text(title), MVLineBox::weighted(MVWeight::black, 14, std::nullopt,
                                                                 ui::TextStyle::subheadline))
                      .foregroundStyle(MVColor::alert)
                      .fixedSize({.horizontal = false, .vertical = true}),
                  mvLineBox(ui::Text(line),
                            MVLineBox::weighted(MVWeight::bold, 13, 1.4, ui::TextStyle::footnote))
                      .foregroundStyle(MVColor::text2)
                      .fixedSize({.horizontal = false, .vertical = true})})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  // The face gets a 44 by 29 frame whatever view the caller passes, and top alignment keeps it
  // level with the title when the words wrap.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 12},
                    {face.frame(44, 29), words})
      .padding(12)
      .background(ui::fill(ui::RoundedRectangle(16), MVColor::alertTint))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengeCards
