/*
 * Makes one button out of the whole pane. The label is built first and stretched to the offered
 * width, the button wraps it, and the pane's material is applied around the button. The side
 * margin comes last and so lies outside the pane.
 */
#include "agent/screens/chat/chat_guest_pane.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_pane.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;

constexpr double kGuestLock = 16;
// A minimum, not a fixed height: a line that wraps makes the pane taller.
constexpr double kGuestMinHeight = 40;
constexpr double kGuestCorner = 16;

// The wide frame comes before the content shape, so the empty space beside the text belongs to the
// press area too. The lock is hidden from assistive technologies and the line alone is spoken.
ui::View guestLabel(const std::string& line) {
  return ui::HStack({.spacing = 8}, {ui::Symbol("lock.fill")
                                         .font(mvSystemFont(13, ui::FontWeight::semibold))
                                         .foregroundStyle(MVChatColor::ink)
                                         .frame(kGuestLock, kGuestLock)
                                         .accessibilityHidden(),
                                     ui::Text(line)
                                         .font(MVChatType::font(MVChatType::Weight::semibold,
                                                                ui::TextStyle::subheadline, 14))
                                         .foregroundStyle(MVChatColor::ink)
                                         .multilineTextAlignment(ui::TextAlignment::center)})
      .padding(ui::Edges::horizontal(), 16)
      .padding(ui::Edges::vertical(), 8)
      .frame({.maxWidth = ui::infinity, .minHeight = kGuestMinHeight})
      .contentShape(ui::Rectangle());
}

}  // namespace

ui::View MVChatGuestPane::body(ui::Context& ctx) const {
  const internal::VoiceFeel feels{MVChatHaptics::of(ctx.environment()), ctx.haptics()};
  // The button keeps this copy, so a later press does not reach back into the pane's own value.
  auto pressed = action;
  return ui::Button(guestLabel(line),
                    [feels, pressed] {
                      // The haptic comes before the action and also plays when no action is set.
                      feels.play(MVHaptic::controlTap);
                      if (pressed) pressed();
                    })
      .buttonStyle(internal::voicePlainPress)
      .accessibilityLabel(line)
      .modifier(chatPane(ui::RoundedRectangle(kGuestCorner), MVChatEdge::top, MVChatPaneRim::on))
      .padding(ui::Edges::horizontal(), 8);
}

}  // namespace MarvaneChat
