/*
 * Draws a fixed-height row of emoji buttons followed by a toggle. body puts a flexible gap after
 * each emoji, so the buttons spread out and the toggle ends up at the far edge. The row doesn't
 * keep the open state: a press on the toggle calls the caller, and the chevron turns once the row
 * is built again with a new expanded.
 */
#include "agent/screens/chat/chat_quick_row.hpp"

#include <numbers>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/screens/chat/internal/whole_press.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

// Leaves 8 points above and below a 34-point emoji frame.
constexpr double kQuickRowHeight = 50;
constexpr double kQuickEmojiFrame = 34;
constexpr double kQuickToggleDisc = 32;

// The emoji serves as label, identity and reported value, so entries of quick should be distinct.
// The handler holds its own copies of the emoji and the callback.
ui::View quickEmoji(const MVChatQuickRow& r, const std::string& emoji) {
  const auto react = r.onReact;
  return ui::Button(ui::Text(emoji)
                        .font(mvSystemFont(23))
                        .frame(kQuickEmojiFrame, kQuickEmojiFrame)
                        .modifier(internal::wholePress()),
                    [react, emoji] {
                      if (react) react(emoji);
                    })
      .buttonStyle(MVChatPlainTap{})
      .accessibilityLabel(emoji)
      .id(emoji);
}

ui::View quickToggle(const MVChatQuickRow& r) {
  const auto toggle = r.onToggle;
  // The angle is in radians: pi is the half turn. Tying the animation to expanded limits it to
  // changes of that flag.
  const ui::View chevron =
      ui::Symbol("chevron.down")
          .font(mvSystemFont(13, ui::FontWeight::semibold))
          .foregroundStyle(MVChatColor::text2)
          .frame(20, 20)
          .rotationEffect(r.expanded ? std::numbers::pi : 0.0)
          .animation(ui::Animation::timingCurve(0.2, 0, 0, 1, 0.3), r.expanded);
  return ui::Button(chevron.frame(kQuickToggleDisc, kQuickToggleDisc)
                        .background(ui::fill(ui::Circle(), MVChatColor::incomingBubble))
                        .contentShape(ui::Circle()),
                    [toggle] {
                      if (toggle) toggle();
                    })
      .buttonStyle(MVChatPlainTap{})
      .accessibilityLabel(r.expanded ? r.words.fewerReactions : r.words.moreReactions);
}

}  // namespace

ui::View MVChatQuickRow::body(ui::Context&) const {
  std::vector<ui::View> items;
  for (const auto& emoji : quick) {
    items.push_back(quickEmoji(*this, emoji));
    items.push_back(ui::Spacer(0));
  }
  // Added outside the loop, so an empty quick still leaves the toggle.
  items.push_back(quickToggle(*this));
  return ui::HStack({.spacing = 0}, std::move(items))
      .padding(ui::EdgeInsets{0, 8, 0, 8})
      .frame(std::nullopt, kQuickRowHeight);
}

}  // namespace MarvaneChat
