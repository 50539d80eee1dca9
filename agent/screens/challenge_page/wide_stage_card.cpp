/*
 * Sets content on a bordered, rounded surface of a given height and can lay a chip over one
 * corner. The card is layered in order: size, fill, border, chip, and the clip last.
 */
#include "agent/screens/challenge_page/wide_stage_card.hpp"

#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kStageCardRadius = 28;

// The inner padding gives the capsule room around the word; the outer 18 holds it away from the
// card's corner.
ui::View stageChip(const std::string& word) {
  return ui::Text(word)
      .font(mvWeighted(MVWeight::black, 13, ui::TextStyle::body))
      .foregroundStyle(MVColor::leafInk)
      .padding(ui::EdgeInsets{.top = 6, .leading = 12, .bottom = 6, .trailing = 12})
      .background(ui::fill(ui::Capsule(), MVColor::leafTint))
      .padding(18);
}

}  // namespace

ui::View MVWideStageCard::body(ui::Context&) const {
  const ui::Shape shape = ui::RoundedRectangle(kStageCardRadius);
  // A height that is no number, or below none, makes a card of no height.
  const double shown = std::isfinite(height) && height > 0 ? height : 0;
  // A height of 238 is kept, while NaN, infinity and -5 all become 0 before they reach the frame.
  ui::View card = content.frame({.maxWidth = ui::infinity})
                      .frame(std::nullopt, shown)
                      .background(ui::fill(shape, MVColor::surface))
                      .overlay(ui::strokeBorder(shape, MVColor::lineSoft, 1));
  if (chip) card = card.overlay(stageChip(*chip), ui::Alignment::topTrailing());
  // Clipping comes last so that it also cuts the border and the chip to the card's shape.
  return card.clipShape(shape);
}

}  // namespace MarvaneChallengePage
