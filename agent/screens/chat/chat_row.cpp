#include "agent/screens/chat/chat_row.hpp"

#include <memory>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/ui/input.hpp"

namespace MarvaneChat {

namespace {

using MarvaneDesign::MVChatHaptics;
using MarvaneDesign::MVHaptic;

// Set when a long press has run the hold action, so that a tap the same press brings is
// swallowed; cleared as each press starts, because the input router never taps after a long
// press and a standing flag would swallow the next real tap instead.
struct ChatRowHeld {
  bool held = false;
};

ui::View chatRowAvatar(const MVChatRow& row, ui::Context& ctx) {
  static constexpr ui::StateKey<std::shared_ptr<ChatRowHeld>> kChatRowHeld{"held"};
  if (!row.showsAvatar) return ui::View(ui::Color::clear());
  if (!row.onAvatar && !row.onAvatarHold) return row.avatar;
  const auto held = ctx.state(kChatRowHeld, std::make_shared<ChatRowHeld>()).get();
  const MVChatHaptics* haptics = &MVChatHaptics::of(ctx.environment());
  ui::HapticPlayer* device = ctx.haptics();
  const auto onAvatar = row.onAvatar;
  const auto onHold = row.onAvatarHold;
  auto tap = [held, haptics, device, onAvatar] {
    if (held->held) {
      held->held = false;
      return;
    }
    if (!onAvatar) return;
    haptics->play(MVHaptic::controlTap, device);
    onAvatar();
  };
  return ui::Button(row.avatar, tap)
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
      .onLongPressGesture({.minimumDuration = 0.4,
                           .maximumDistance = 10,
                           .perform =
                               [held, haptics, device, onHold, tap] {
                                 // No hold action: the press counts as the tap the router
                                 // does not send after a long press.
                                 if (!onHold) {
                                   tap();
                                   return;
                                 }
                                 held->held = true;
                                 haptics->play(MVHaptic::menuOpen, device);
                                 onHold();
                               },
                           .pressing =
                               [held](bool starts) {
                                 if (starts) held->held = false;
                               }})
      .accessibilityLabel(row.openProfileLabel);
}

}  // namespace

ui::View MVChatRow::body(ui::Context& ctx) const {
  const bool mine = side == Side::outgoing;
  ui::View placed =
      ui::View(bubble)
          .frame({.maxWidth = maxWidth,
                  .alignment = mine ? ui::Alignment::trailing() : ui::Alignment::leading()})
          .fixedSize({.horizontal = false, .vertical = true});
  if (mine) {
    return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 0},
                      {ui::Spacer(0), std::move(placed)});
  }
  ui::View column =
      chatRowAvatar(*this, ctx).frame(32, 32).frame(48, std::nullopt, ui::Alignment::leading());
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 0},
                    {std::move(column), std::move(placed), ui::Spacer(0)});
}

}  // namespace MarvaneChat
