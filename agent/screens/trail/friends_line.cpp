/*
 * Lays sparkles and a sentence in a row on a rounded, shadowed card and merges them into one
 * element for assistive technologies.
 */
#include "agent/screens/trail/friends_line.hpp"

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

ui::View MVFriendsLine::body(ui::Context&) const {
  // The spacer takes the spare width, so the card fills the row it is offered and the sentence
  // stays at the leading edge. No line limit is set, so long text can wrap.
  return ui::HStack({.spacing = 10},
                    {ui::Symbol("sparkles")
                         .font(mvSystemFont(18, ui::FontWeight::bold))
                         .foregroundStyle(MVPalette::sun),
                     ui::Text(text)
                         .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout))
                         .foregroundStyle(ui::Color::white()),
                     ui::Spacer(0)})
      .padding({.top = 12, .leading = 16, .bottom = 12, .trailing = 16})
      .background(ui::fill(ui::RoundedRectangle(18), MVPalette::ink900)
                      .accessibilityIdentifier("friends-line.card"))
      .shadow(MVPalette::ink900.opacity(0.25), 14, 0, 10)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneTrail
