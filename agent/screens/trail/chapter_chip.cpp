/*
 * Sets a symbol and a text on a capsule, both colours chosen by one question: the hue's own text
 * and tint when there is a hue, neutral ones otherwise.
 */
#include "agent/screens/trail/chapter_chip.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

ui::View MVChapterChip::body(ui::Context&) const {
  // The function needs its namespace here, because inside this method the member called text hides
  // it.
  const ui::Color ink = hue ? MarvaneDesign::text(*hue) : MVColor::text2;
  return ui::HStack({.spacing = 6},
                    {ui::Symbol(systemImage).font(mvSystemFont(12, ui::FontWeight::bold)),
                     ui::Text(text).font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::footnote))})
      .foregroundStyle(ink)
      .padding(ui::Edges::horizontal(), 12)
      .frame({.minHeight = 32})
      .background(ui::fill(ui::Capsule(), hue ? tint(*hue) : MVColor::sunk)
                      .accessibilityIdentifier("chip.capsule"))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneTrail
