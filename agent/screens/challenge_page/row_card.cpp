/*
 * Builds one wide button out of a label row inside a raised card; a tap runs the caller's action.
 */
#include "agent/screens/challenge_page/row_card.hpp"

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/challenge_page/internal/raised_card.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

// The text column takes the unbounded width, which pushes the chevron to the trailing edge.
// Neither text has a line limit here, so long words may wrap and make the card taller.
ui::View rowCardLabel(const MVRowCard& card) {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {ui::Symbol("info.circle")
                         .font(mvSystemFont(20, ui::FontWeight::bold))
                         .foregroundStyle(MVColor::ink)
                         .frame(40, 40)
                         .background(ui::fill(ui::RoundedRectangle(12), MVColor::brandTint)),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                {ui::Text(card.title)
                                     .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::callout))
                                     .foregroundStyle(MVColor::text),
                                 ui::Text(card.sub)
                                     .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                                     .foregroundStyle(MVColor::text3)})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     MVChevron()});
}

}  // namespace

// The order of the steps matters: padding and full width go on the label first, so the card's face
// is drawn around them. The rectangular content shape then lets the gaps between icon, text and
// chevron take a tap. Combining the children makes one spoken element, and the button trait is
// added on the outside so that this element is announced as a button.
ui::View MVRowCard::body(ui::Context&) const {
  return ui::Button(
             internal::raisedCard(rowCardLabel(*this)
                                      .padding(ui::EdgeInsets{
                                          .top = 12, .leading = 14, .bottom = 12, .trailing = 14})
                                      .frame({.maxWidth = ui::infinity}),
                                  {.face = MVColor::surface, .edge = MVColor::line})
                 .contentShape(ui::Rectangle()),
             action)
      .buttonStyle(plainPress)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneChallengePage
