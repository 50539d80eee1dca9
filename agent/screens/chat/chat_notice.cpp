/*
 * Builds a notice card as one large button. body lines up the symbol, the two lines from
 * noticeWords and the optional closing word in a row, puts that row on the chat pane, and wraps it
 * in a button that plays a haptic and then runs the caller's callback. It keeps nothing between
 * builds: the card is drawn from the struct's fields and the environment.
 */
#include "agent/screens/chat/chat_notice.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_pane.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChat {

namespace {

namespace NoticeColor = MarvaneDesign::MVChatColor;
namespace NoticeType = MarvaneDesign::MVChatType;

// The unbounded maximum width makes the words take the room left in the row, which pushes the why
// word to the far end.
ui::View noticeWords(const MVChatNotice& n) {
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
             {ui::Text(n.title)
                  .font(NoticeType::font(NoticeType::Weight::semibold, ui::TextStyle::subheadline,
                                         14))
                  .foregroundStyle(NoticeColor::text),
              ui::Text(n.line)
                  .font(NoticeType::font(NoticeType::Weight::regular, ui::TextStyle::caption, 12))
                  .foregroundStyle(NoticeColor::text2)})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace

// Compares the whole name, so "lock.open" comes back unchanged.
std::string MVChatNotice::symbolName(const std::string& systemImage) {
  return systemImage == "lock" ? "lock.fill" : systemImage;
}

ui::View MVChatNotice::body(ui::Context& ctx) const {
  // This pointer and device are borrowed and end up in the tap handler, so what they point to has
  // to outlive the button.
  const MarvaneDesign::MVChatHaptics* haptics =
      &MarvaneDesign::MVChatHaptics::of(ctx.environment());
  ui::HapticPlayer* device = ctx.haptics();
  std::vector<ui::View> parts = {
      ui::Symbol(symbolName(systemImage))
          .font(MarvaneDesign::mvSystemFont(15, ui::FontWeight::semibold))
          .frame(18, 18)
          .foregroundStyle(NoticeColor::text2)
          .accessibilityHidden(),
      ui::View().frame(12, 0), noticeWords(*this)};
  if (why) {
    parts.push_back(ui::View().frame(8, 0));
    parts.push_back(
        ui::Text(*why)
            .font(NoticeType::font(NoticeType::Weight::semibold, ui::TextStyle::footnote, 13))
            .foregroundStyle(NoticeColor::ink));
  }
  // Copied into the handler, because a press can come after this struct is gone.
  const auto onWhyAction = onWhy;
  ui::View card = ui::HStack({.spacing = 0}, std::move(parts))
                      .padding(ui::EdgeInsets{12, 16, 12, 16})
                      .contentShape(ui::Rectangle())
                      .modifier(MarvaneDesign::chatPane(ui::RoundedRectangle(24),
                                                        MarvaneDesign::MVChatEdge::top,
                                                        MarvaneDesign::MVChatPaneRim::on));
  // The haptic plays even when onWhy is empty. The outer padding, foot included, is added after
  // the button and so lies outside the card.
  return ui::Button(card,
                    [haptics, device, onWhyAction] {
                      haptics->play(MarvaneDesign::MVHaptic::controlTap, device);
                      if (onWhyAction) onWhyAction();
                    })
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .padding(ui::EdgeInsets{0, 8, foot, 8});
}

}  // namespace MarvaneChat
