/*
 * Draws a chevron disc with a count badge laid over its top. The number drawn is not `count`
 * itself but a remembered copy with a direction, kept in the context's state. One closure moves
 * that copy to a new count, both on appearing and on a change, and the body builds the badge from
 * the copy. This lets a change of the number run inside an animation of its own.
 */
#include "agent/screens/chat/chat_jump.hpp"

#include <memory>
#include <optional>
#include <string>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_pane.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/chat/sink_style.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kJumpDisc = 32;
constexpr double kJumpFrame = 48;
constexpr double kJumpTop = 4;
constexpr double kJumpBadgeMin = 15;
constexpr double kJumpBadgeDrop = 7;

struct JumpShown {
  // Starts at 0, so the first body has no badge, and the badge enters once appearing copies the
  // count in.
  std::int64_t shown = 0;
  bool rising = true;
};

// The 32-point disc sits in a 48-point square with 4 points above it, and the rectangular content
// shape makes that whole 48 × 52 area take presses.
ui::View jumpLabel() {
  return ui::Symbol("chevron.down")
      .font(mvSystemFont(14, ui::FontWeight::bold))
      .foregroundStyle(MVChatColor::ink)
      .frame(kJumpDisc, kJumpDisc)
      .modifier(chatPane(ui::Circle(), MVChatEdge::top, MVChatPaneRim::on))
      .frame(kJumpFrame, kJumpFrame)
      .padding(ui::EdgeInsets{kJumpTop, 0, 0, 0})
      .contentShape(ui::Rectangle());
}

}  // namespace

ui::View MVChatJump::badge(std::int64_t shown, Change change, bool rolls) {
  // The text's identity is its value, so going from 3 to 5 replaces the view and runs the
  // transitions chosen below instead of editing the text in place.
  ui::View number =
      ui::Text(std::to_string(shown))
          .font(MVChatType::font(MVChatType::Weight::bold, ui::TextStyle::caption2, 10))
          .foregroundStyle(MVChatColor::onAccent)
          .id(shown);
  if (rolls) {
    number = number.transition(
        ui::Transition::push(change == Change::rising ? ui::Edge::bottom : ui::Edge::top));
  } else {
    number = number.transition(ui::Transition::identity());
  }
  return number.padding(ui::EdgeInsets{0, 5, 0, 5})
      .frame({.minWidth = kJumpBadgeMin, .minHeight = kJumpBadgeMin})
      .background(ui::fill(ui::Capsule(), MVChatColor::outgoingBubble))
      .clipShape(ui::Capsule())
      .fixedSize()
      .offset(0, kJumpBadgeDrop)
      .transition(ui::Transition::scaled(0.4).combined(ui::Transition::opacity()));
}

ui::View MVChatJump::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<JumpShown> kJumpShown{"jump-shown"};
  const auto state = ctx.state(kJumpShown, JumpShown{});
  const JumpShown now = state.get();
  const auto tx = ctx.transactions();
  const bool animated = rolls;
  // The badge follows the count: the direction at once, the number animated when it rolls.
  const auto follow = [state, tx, animated](std::int64_t old, std::int64_t next) {
    // The edge a number is pushed from is chosen by `rising`, so it is stored ahead of the number:
    // 3 to 5 stores rising with 3 still shown, then 5.
    JumpShown s = state.get();
    s.rising = next >= old;
    state.set(s);
    s.shown = next;
    if (animated && tx) {
      tx->withAnimation(ui::Animation::timingCurve(0.2, 0, 0, 1, 0.12), [&] { state.set(s); });
    } else {
      state.set(s);
    }
  };
  const std::int64_t value = count;
  const ui::View slot = now.shown >= 1
                            ? badge(now.shown, now.rising ? Change::rising : Change::falling, rolls)
                            : ui::View();
  const auto act = action;
  return ui::Button(jumpLabel().overlay(slot, ui::Alignment::top()),
                    [act] {
                      if (act) act();
                    })
      .buttonStyle(MVSinkStyle{.scale = 0.9})
      .accessibilityLabel(label)
      .accessibilityValue(count >= 1 ? std::to_string(count) : std::string())
      .modifier(ui::onAppear([follow, value] { follow(value, value); }))
      .modifier(ui::onChange(value, follow));
}

}  // namespace MarvaneChat
