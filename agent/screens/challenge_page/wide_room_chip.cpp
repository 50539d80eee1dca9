/*
 * Draws a short status as a glyph and a single line of text inside an outlined capsule, read out
 * as one element.
 */
#include "agent/screens/challenge_page/wide_room_chip.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideRoomChip::body(ui::Context&) const {
  // `locked` changes the glyph and nothing else; the words are the caller's, so they have to say
  // that it is locked. Padding and minimum height are set before the capsules are drawn, so the
  // fill and the border share the final size.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 7},
             {ui::Symbol(locked ? "lock.fill" : "clock")
                  .font(mvSystemFont(11, ui::FontWeight::bold))
                  .foregroundStyle(MVColor::ink),
              mvLineBox(ui::Text(text), MVLineBox::weighted(MVWeight::extraBold, 13, std::nullopt,
                                                            ui::TextStyle::footnote))
                  .foregroundStyle(MVColor::text2)
                  .lineLimit(1)})
      .padding(ui::Edges::horizontal(), 14)
      .frame({.minHeight = 30})
      .background(ui::fill(ui::Capsule(), MVColor::surface))
      .overlay(ui::strokeBorder(ui::Capsule(), MVColor::lineSoft, 1))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
