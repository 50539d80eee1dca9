/*
 * Draws the pinned bar as one button around a badge, a line of text and an optional count. The
 * body keeps the hover flag in the context's state and hands it to the content builder, which uses
 * it for the edge colour alone. A click runs the caller's action; nothing here decides which
 * message is shown.
 */
#include "agent/screens/chat_feed/pinned_strip.hpp"

#include <numbers>
#include <string>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;
namespace PinM = MVWidePinnedMetrics;

namespace {

constexpr double kPinSymbol = 12;
// The turn is in radians: 40 degrees is about 0.698.
constexpr double kPinTurn = 40 * std::numbers::pi / 180;
constexpr double kPinBadgeCorner = 8;
constexpr double kPinGap = 10;
constexpr double kPinLineSize = 13;
constexpr double kPinCountSize = 12;
constexpr double kPinCountInset = 9;
constexpr double kPinCountHeight = 24;
// Equal to the space above and below the badge at the least height, (44 - 26) / 2 = 9, so the
// badge sits evenly in its corner.
constexpr double kPinLeading = 9;
constexpr double kPinTrailing = 8;
constexpr double kPinHoverEdge = 0.4;

ui::View pinBadge() {
  return ui::Symbol("pin.fill")
      .font(mvSystemFont(kPinSymbol, ui::FontWeight::semibold))
      .rotationEffect(kPinTurn)
      .foregroundStyle(MVChatColor::pin)
      .frame(PinM::pin, PinM::pin)
      .background(ui::fill(ui::RoundedRectangle(kPinBadgeCorner), MVColor::brandTint))
      .accessibilityHidden();
}

ui::View pinCount(int more) {
  // Zero and negative counts draw nothing, so "+0" can't appear.
  if (more < 1) return ui::EmptyView();
  // The fixed size at the end keeps the capsule whole when the line beside it is long; the text
  // gives way instead.
  return ui::Text("+" + std::to_string(more))
      .font(mvFont(MVFace::nunitoBlack, kPinCountSize, ui::TextStyle::caption))
      .foregroundStyle(MVColor::text3)
      .padding(ui::Edges::horizontal(), kPinCountInset)
      .frame(std::nullopt, kPinCountHeight)
      .background(ui::fill(ui::Capsule(), MVColor::sunken))
      .fixedSize();
}

ui::View pinContent(const MVWidePinnedStrip& s, bool hovering) {
  const ui::Shape card = ui::RoundedRectangle(PinM::radius);
  // The line takes all the width left over, which pushes the count to the trailing edge even when
  // the text is short. The height is only a minimum, so larger text can grow the strip, and the
  // content shape makes the gaps between the pieces clickable.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kPinGap},
                    {pinBadge(),
                     ui::Text(s.line)
                         .font(mvFont(MVFace::nunitoBold, kPinLineSize, ui::TextStyle::footnote))
                         .foregroundStyle(MVColor::text2)
                         .lineLimit(1)
                         .truncationMode(ui::TruncationMode::tail)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     pinCount(s.more)})
      .padding(ui::EdgeInsets{0, kPinLeading, 0, kPinTrailing})
      .frame({.minHeight = PinM::height})
      .background(ui::fill(card, MVColor::surface))
      .overlay(ui::strokeBorder(
          card, hovering ? MVColor::brand.opacity(kPinHoverEdge) : MVColor::lineSoft))
      .contentShape(card);
}

}  // namespace

ui::View MVWidePinnedStrip::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kPinnedHovering{"pinned-strip-hovering"};
  // The handle is copied into the hover closure below, which sets it after this call has returned.
  const auto hovering = ctx.state(kPinnedHovering, false);
  // The children are ignored for accessibility, so the label and the button trait are given again
  // on the strip itself. The animation is tied to the hover value and leaves other changes, such
  // as a new line of text, alone.
  return ui::Button(pinContent(*this, hovering.get()),
                    [act = action] {
                      // An empty action leaves the strip drawn and pressable, without effect.
                      if (act) act();
                    })
      .buttonStyle(MVRowButtonStyle{.ticks = false})
      .onHover([hovering](bool inside) { hovering.set(inside); })
      .animation(MVMotion::quick, hovering.get())
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneChatFeed
