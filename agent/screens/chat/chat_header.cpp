/*
 * Assembles the room's header as a row of an optional back button, the identity (picture, title
 * and status) and the caller's trailing view, with the caller's `below` view under it on the same
 * pane. The identity takes the spare width, which pushes the trailing view to the far side.
 * Optional callbacks decide what exists: no back button without onBack, and a plain, unpressable
 * identity without onTitle. Both presses go through headerPress, so they feel alike.
 */
#include "agent/screens/chat/chat_header.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_pane.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_face_pile.hpp"
#include "agent/screens/chat/chat_group_avatar.hpp"
#include "agent/screens/chat/chat_icon_button.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/screens/chat/chat_syncing_label.hpp"
#include "agent/screens/chat/internal/whole_press.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kHeaderPicture = 36;
constexpr double kHeaderGlyph = 20;
// The glyph's line of 2 points, in the thread glyphs' grid of 24 units to its side.
constexpr double kHeaderGlyphStroke = 2.0 * 24 / kHeaderGlyph;

// The feedback and then the caller's action, for the header's two presses.
std::function<void()> headerPress(ui::Context& ctx, std::function<void()> action) {
  // Both pointers are captured without ownership, so what they point to must still exist when the
  // press comes.
  const MVChatHaptics* haptics = &MVChatHaptics::of(ctx.environment());
  ui::HapticPlayer* device = ctx.haptics();
  return [haptics, device, action = std::move(action)] {
    haptics->play(MVHaptic::controlTap, device);
    // Called unchecked: the two callers test their function before they come here, and a new
    // caller must do the same.
    action();
  };
}

ui::View headerPicture(const MVChatHeader& h) {
  // A glyph takes precedence over the room's picture.
  if (h.glyph) {
    // The stroke is in grid units: 2 * 24 / 20 = 2.4, and 2.4 of 24 units on a 20-point glyph
    // draws 2 points.
    return ui::View(
               MVThreadGlyph{*h.glyph, kHeaderGlyph, kHeaderGlyphStroke, MVChatColor::onAccent})
        .frame(kHeaderPicture, kHeaderPicture)
        .background(ui::fill(ui::Circle(), MVChatColor::accent))
        .accessibilityHidden();
  }
  return ui::View(MVChatGroupAvatar{.image = h.picture, .size = kHeaderPicture});
}

ui::View headerStatus(const MVChatHeader& h) {
  const auto fade = ui::Transition::opacity();
  ui::View status;
  // The identity drives the fade. While working it is constant, so a change of wording keeps the
  // same label; otherwise it is the line itself, so a new line replaces the old view and the two
  // cross-fade.
  if (h.working) {
    status =
        ui::View(MVChatSyncingLabel{.text = h.line}).id(std::string("working")).transition(fade);
  } else {
    std::vector<ui::View> parts;
    if (!h.faces.empty()) parts.push_back(ui::View(MVChatFacePile{.faces = h.faces}));
    parts.push_back(
        ui::Text(h.line)
            .font(MVChatType::font(MVChatType::Weight::regular, ui::TextStyle::caption, 12))
            .foregroundStyle(MVChatColor::text2)
            .lineLimit(1));
    status = ui::HStack({.spacing = 5}, std::move(parts)).id(h.line).transition(fade);
  }
  // The key joins the line and the working flag, so the animation also runs when the flag flips
  // and the text stays the same.
  return ui::ZStack(ui::Alignment::leading(), {std::move(status)})
      .animation(ui::Animation::timingCurve(0.2, 0, 0, 1, 0.2),
                 h.line + (h.working ? "\n1" : "\n0"));
}

ui::View headerTexts(const MVChatHeader& h) {
  std::vector<ui::View> title{
      ui::Text(h.title)
          .font(MVChatType::font(MVChatType::Weight::semibold, ui::TextStyle::headline, 17))
          .tracking(-0.17)
          .foregroundStyle(MVChatColor::text)
          .lineLimit(1)
          .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  // The chevron marks a title that opens something, so it appears under the same condition as the
  // button in headerIdentity.
  if (h.onTitle) {
    title.push_back(ui::Symbol("chevron.right")
                        .font(mvSystemFont(12, ui::FontWeight::bold))
                        .foregroundStyle(MVChatColor::text2)
                        .accessibilityHidden());
  }
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    {ui::HStack({.spacing = 2}, std::move(title)), headerStatus(h)})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View headerIdentity(const MVChatHeader& h, ui::Context& ctx) {
  const ui::View identity = ui::HStack(
      {.spacing = 0}, {headerPicture(h).padding(ui::EdgeInsets{0, 0, 0, 10}), headerTexts(h)});
  // Without an action the identity is returned bare, with neither a button nor a hint for
  // assistive technologies.
  if (!h.onTitle) return identity;
  return ui::Button(identity.modifier(internal::wholePress()), headerPress(ctx, h.onTitle))
      .buttonStyle(MVChatPlainTap{})
      .accessibilityHint(h.words.opensPage);
}

}  // namespace

ui::View MVChatHeader::body(ui::Context& ctx) const {
  std::vector<ui::View> row;
  if (onBack) {
    row.push_back(ui::View(MVChatIconButton{
        .systemImage = "arrow.left", .label = words.back, .action = headerPress(ctx, onBack)}));
  }
  row.push_back(headerIdentity(*this, ctx));
  row.push_back(trailing);
  // The row height is a minimum, so taller content can grow it. The hairline is an overlay: it
  // sits at the bottom of `below`, not of the row, and adds no height.
  return ui::VStack({.spacing = 0}, {ui::HStack({.spacing = 0}, std::move(row))
                                         .padding(ui::EdgeInsets{0, 8, 0, 8})
                                         .frame({.minHeight = rowHeight}),
                                     below})
      .overlay(ui::fill(ui::Rectangle(), MVChatColor::hairline).frame(std::nullopt, 1),
               ui::Alignment::bottom())
      .modifier(chatPane(ui::Rectangle(), MVChatEdge::bottom, MVChatPaneRim::off));
}

}  // namespace MarvaneChat
