/*
 * Lays a reply over its button on a raised card and has the text spoken as the card appears. The
 * body may run many times while the card shows, so the announcement goes through a flag kept in
 * the context's state and not through a plain call.
 */
#include "agent/screens/inbox/reply_card.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/inbox/internal/announce_once.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

constexpr double kReplyCardRadius = 20;
// Goes both to the lip's depth and to the padding under the card, so the space kept below matches
// the lip; change it here, not at one of the two uses.
constexpr double kReplyCardDepth = 4;

// The symbol has a column of 20 points and a gap of 10, so the text starts 30 points in whatever
// the symbol's own width. It is hidden from accessibility before the row is combined, which leaves
// the reply's text as what is read.
ui::View replyLine(const MVReplyCard& card) {
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10},
                    {ui::Symbol(card.systemImage)
                         .font(mvSystemFont(17, ui::FontWeight::bold))
                         .foregroundStyle(MVColor::ink)
                         .frame(20, std::nullopt)
                         .accessibilityIdentifier("reply-symbol")
                         .padding(ui::Edges::only(ui::Edge::top), 1)
                         .accessibilityHidden(),
                     ui::Text(card.text)
                         .font(mvFont(MVFace::nunitoExtraBold, 15, ui::TextStyle::subheadline))
                         .foregroundStyle(MVColor::text)
                         .lineSpacing(3)
                         .fixedSize({.horizontal = false, .vertical = true})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace

// The text is passed as it stands on the first run; a later run finds the flag set and returns
// early.
ui::View MVReplyCard::body(ui::Context& ctx) const {
  internal::announceOnAppearing(ctx, text);
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                    {replyLine(*this),
                     ui::Button(ui::Text(action), onAction)
                         .buttonStyle(MVButtonStyle{.variant = MVButtonVariant::secondary,
                                                    .size = MVButtonStyle::Size::medium,
                                                    .fillWidth = true})})
      .padding(14)
      .background(ui::View(LipShape{.shape = ui::RoundedRectangle(kReplyCardRadius),
                                    .face = MVColor::wash,
                                    .lip = MVColor::brandTint,
                                    .border = MVColor::brandTint,
                                    .borderWidth = 2,
                                    .depth = kReplyCardDepth}))
      .padding(ui::Edges::only(ui::Edge::bottom), kReplyCardDepth);
}

}  // namespace MarvaneInbox
