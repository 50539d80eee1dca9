/*
 * Sets a symbol and a sentence side by side on a rounded fill and joins them into one
 * accessibility element.
 */
#include "agent/screens/challenge_cards/ended_note.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kNoteSymbol = 16;
// The symbol sits in a fixed square, so the sentence starts at the same place whichever symbol is
// shown.
constexpr double kNoteSymbolBox = 18;
constexpr double kNoteRadius = 16;
}  // namespace

ui::View MVEndedNote::body(ui::Context&) const {
  // Top alignment keeps the symbol beside the first line when the sentence wraps. The text accepts
  // the width it is offered but insists on its own height, so a long sentence makes the note
  // taller and is not cut off.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10},
                    {ui::Symbol(systemName)
                         .font(mvSystemFont(kNoteSymbol, ui::FontWeight::bold))
                         .foregroundStyle(iconColor)
                         .frame(kNoteSymbolBox, kNoteSymbolBox)
                         .padding(ui::Edges::only(ui::Edge::top), 1),
                     ui::Text(text)
                         .font(mvFont(MVFace::nunitoBold, 14, ui::TextStyle::subheadline))
                         .foregroundStyle(MVColor::text2)
                         .lineSpacing(3.5)
                         .fixedSize({.horizontal = false, .vertical = true})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding(ui::EdgeInsets{.top = 12, .leading = 14, .bottom = 12, .trailing = 14})
      .background(ui::fill(ui::RoundedRectangle(kNoteRadius), MVColor::well))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengeCards
