/*
 * Sets a sign beside wrapping text on a rounded tint and has the whole read as one element. One
 * flag picks the symbol, its ink and the tint together, so the three always agree. The sign is
 * hidden from assistive technologies, which leaves the text as what is read.
 */
#include "agent/screens/inbox/help_note.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

ui::View MVHelpNote::body(ui::Context&) const {
  // Top alignment keeps the sign by the first line when the text wraps, and its 1-point top
  // padding nudges it down. The text takes the width offered but its full height, so it isn't cut
  // short.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10},
                    {ui::Symbol(good ? "checkmark" : "exclamationmark.triangle")
                         .font(mvSystemFont(17, ui::FontWeight::heavy))
                         .foregroundStyle(good ? MVColor::leafInk : MVColor::coralInk)
                         .frame(20, 20)
                         .accessibilityIdentifier("help-note-sign")
                         .padding(ui::Edges::only(ui::Edge::top), 1)
                         .accessibilityHidden(),
                     ui::Text(text)
                         .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))
                         .lineSpacing(4)
                         .foregroundStyle(MVColor::text)
                         .fixedSize({.horizontal = false, .vertical = true})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding({.top = 12, .leading = 14, .bottom = 12, .trailing = 14})
      .background(ui::fill(ui::RoundedRectangle(16), good ? MVColor::leafTint : MVColor::coralTint)
                      .accessibilityIdentifier("help-note-tint"))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneInbox
