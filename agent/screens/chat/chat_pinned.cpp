/*
 * Draws the pinned-message bar as a single button. body joins three pieces in a row, the count
 * bars, the two texts and the trailing picture or badge, then makes the row pressable and lays the
 * glass pane around the button. The same count drives both the bars and the badge, but the bars
 * stop at three while the badge goes on counting.
 */
#include "agent/screens/chat/chat_pinned.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_pane.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/screens/chat/internal/whole_press.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

// The row widens with the count: three bars take 3 * 3 + 2 * 2 = 13 points, one takes 3, and 12
// points of space follow before the texts.
ui::View pinnedBars(std::int64_t count) {
  std::vector<ui::View> bars;
  for (int i = 0; i < MVChatPinned::bars(count); ++i)
    bars.push_back(ui::fill(ui::RoundedRectangle(2), MVChatColor::pin).frame(3, 36));
  return ui::HStack({.spacing = 2}, std::move(bars)).padding(ui::EdgeInsets{0, 0, 0, 12});
}

ui::View pinnedTexts(const MVChatPinned& p) {
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
             {ui::Text(p.title)
                  .font(MVChatType::font(MVChatType::Weight::semibold, ui::TextStyle::caption, 12))
                  .foregroundStyle(MVChatColor::pin),
              ui::Text(p.line)
                  .font(MVChatType::font(MVChatType::Weight::regular, ui::TextStyle::footnote, 13))
                  .foregroundStyle(MVChatColor::text)
                  .lineLimit(1)})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// A picture wins over the badge, so with a thumb the further messages are shown by the bars alone.
ui::View pinnedTrailing(const MVChatPinned& p) {
  if (p.thumb) {
    return ui::View(MVChatThumbView{.thumb = *p.thumb, .side = 36, .radius = 8})
        .padding(ui::EdgeInsets{0, 8, 0, 0});
  }
  // The badge leaves out the message already previewed: a count of 3 gives "+2", and a count of 1
  // or less gives an empty view.
  if (p.count < 2) return ui::View();
  return ui::Text("+" + std::to_string(p.count - 1))
      .font(MVChatType::font(MVChatType::Weight::semibold, ui::TextStyle::caption2, 11))
      .foregroundStyle(MVChatColor::pin)
      .padding(ui::EdgeInsets{4, 8, 4, 8})
      .background(ui::fill(ui::Capsule(), MVChatColor::pin.opacity(0.12)))
      .padding(ui::EdgeInsets{0, 8, 0, 0});
}

}  // namespace

// Clamps in 64 bits before narrowing, so a huge count can't wrap in the cast: 0 gives 1, 2 gives
// 2, 5000000000 gives 3.
int MVChatPinned::bars(std::int64_t count) {
  return static_cast<int>(std::clamp<std::int64_t>(count, 1, 3));
}

ui::View MVChatPinned::body(ui::Context& ctx) const {
  const ui::View face =
      ui::HStack({.spacing = 0}, {pinnedBars(count), pinnedTexts(*this), pinnedTrailing(*this)})
          .padding(ui::EdgeInsets{8, 12, 8, 12})
          .modifier(internal::wholePress());
  const MVChatHaptics* haptics = &MVChatHaptics::of(ctx.environment());
  ui::HapticPlayer* device = ctx.haptics();
  // The handler owns this copy, since it may run after the struct is gone; an empty action leaves
  // just the haptic.
  const auto act = action;
  return ui::Button(face,
                    [haptics, device, act] {
                      haptics->play(MVHaptic::menuOpen, device);
                      if (act) act();
                    })
      .buttonStyle(MVChatPlainTap{})
      .modifier(chatPane(ui::RoundedRectangle(16), MVChatEdge::bottom, MVChatPaneRim::on))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityHint(hint);
}

}  // namespace MarvaneChat
