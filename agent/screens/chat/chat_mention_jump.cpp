/*
 * Draws an "at" disc with the badge of MVChatJump over its top, built from a remembered number and
 * direction instead of `count` itself. That state starts at the first count, so the badge is there
 * from the first body and nothing has to run on appearing. Later changes go through one closure
 * that updates the state, animated when `rolls` is set and the context offers transactions.
 */
#include "agent/screens/chat/chat_mention_jump.hpp"

#include <string>

#include "agent/kit/chat/sink_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_jump.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kMentionDisc = 32;
constexpr double kMentionFrame = 48;
// How far the darker circle shows below the disc; 3 points stay within the 8 that the 48-point
// frame leaves on each side of it.
constexpr double kMentionBase = 3;

struct MentionShown {
  std::int64_t shown = 0;
  bool rising = true;
};

ui::View mentionDisc() {
  return ui::Symbol("at")
      .font(mvSystemFont(15, ui::FontWeight::bold))
      .foregroundStyle(MVColor::onBrand)
      .frame(kMentionDisc, kMentionDisc)
      .background(ui::fill(ui::Circle(), MVColor::brand))
      .background(ui::fill(ui::Circle(), MVColor::brandLip).offset(0, kMentionBase))
      .frame(kMentionFrame, kMentionFrame)
      .padding(ui::EdgeInsets{4, 0, 0, 0})
      .contentShape(ui::Rectangle());
}

}  // namespace

ui::View MVChatMentionJump::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<MentionShown> kMentionShown{"mention-shown"};
  const auto state = ctx.state(kMentionShown, MentionShown{.shown = count});
  const MentionShown now = state.get();
  const auto tx = ctx.transactions();
  const bool animated = rolls;
  const auto follow = [state, tx, animated](std::int64_t old, std::int64_t next) {
    MentionShown s = state.get();
    s.rising = next >= old;
    // Stored before the number and outside the animation, because the badge picks its push edge
    // from it: 5 to 2 stores falling with 5 still shown, then 2.
    state.set(s);
    s.shown = next;
    if (animated && tx) {
      tx->withAnimation(ui::Animation::timingCurve(0.2, 0, 0, 1, 0.12), [&] { state.set(s); });
    } else {
      state.set(s);
    }
  };
  const ui::View badge =
      now.shown >= 1
          ? MVChatJump::badge(now.shown,
                              now.rising ? MVChatJump::Change::rising : MVChatJump::Change::falling,
                              rolls)
          : ui::View();
  const auto act = action;
  return ui::Button(mentionDisc().overlay(badge, ui::Alignment::top()),
                    [act] {
                      if (act) act();
                    })
      .buttonStyle(MVSinkStyle{.scale = 0.9})
      .accessibilityLabel(label)
      .accessibilityValue(count >= 1 ? std::to_string(count) : std::string())
      .modifier(ui::onChange(count, follow));
}

}  // namespace MarvaneChat
