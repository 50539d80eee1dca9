/*
 * Builds a message's run of reaction chips and handles the presses on them. The body keeps one
 * held flag in the view's state, passes it with the haptics to each chip, and lays the chips out
 * in a wrapping flow. The flag ties a chip's handlers together: the start of a press clears it, a
 * long press sets it, and a tap that finds it set does nothing but clear it.
 */
#include "agent/kit/chat/chat_reactions.hpp"

#include <memory>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_flow.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/chat/sink_style.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/input.hpp"

namespace MarvaneDesign {

// On the accent bubble the fill and count stay the same for the user's own reaction; only the
// border tells it apart.
MVChatChipColors mvChatChipColors(const MVChatBubble::Reaction& reaction, bool onAccent) {
  if (onAccent) {
    return {MVChatColor::chipOnOutgoing, MVChatColor::outgoingText,
            reaction.mine ? std::optional(MVChatColor::outgoingText.opacity(0.55)) : std::nullopt};
  }
  if (reaction.mine) return {MVChatColor::chipMine, MVChatColor::ink, MVChatColor::ink};
  return {MVChatColor::chip, MVChatColor::text2, std::nullopt};
}

namespace {

// Set when a long press has run the hold action, so that a tap the same press brings is
// swallowed. Every press clears it as it starts: the input router never taps after a long
// press, so a flag left standing would swallow the next real tap instead.
struct ChatChipsHeld {
  bool held = false;
};

// Copied into handlers that run after the body has returned, so both pointees must outlive the
// chips.
struct ChatChipFeel {
  const MVChatHaptics* haptics;
  ui::HapticPlayer* device;
};

ui::View chatChipFace(const MVChatBubble::Reaction& r, const MVChatChipColors& colors) {
  const auto weight = r.mine ? MVChatType::Weight::semibold : MVChatType::Weight::regular;
  return ui::HStack({.spacing = 4},
                    {ui::Text(r.emoji).font(mvSystemFont(14)),
                     ui::Text(std::to_string(r.count))
                         .font(mvFont(MVChatType::faceName(weight), 12, ui::TextStyle::caption))
                         .foregroundStyle(colors.count)})
      .padding(ui::EdgeInsets{4, 6, 4, 6})
      .frame(std::nullopt, 28)
      .background(ui::fill(ui::Capsule(), colors.fill))
      .overlay(colors.border ? ui::strokeBorder(ui::Capsule(), *colors.border, 1) : ui::View())
      .contentShape(ui::Capsule());
}

ui::View chatChip(const MVChatChips& chips, const MVChatBubble::Reaction& r,
                  const std::shared_ptr<ChatChipsHeld>& held, ChatChipFeel feel) {
  // The handlers keep copies of the callbacks, since the chips reference is only good while the
  // body runs.
  const auto onTap = chips.onTap;
  const auto onHold = chips.onHold;
  auto tap = [onTap, held, feel, emoji = r.emoji, mine = r.mine] {
    if (held->held) {
      held->held = false;
      return;
    }
    // Returning before the haptic keeps a chip without a tap action silent.
    if (!onTap) return;
    // `mine` is the state the chip was built with, before the tap: tapping one's own reaction
    // feels like clearing it.
    feel.haptics->play(mine ? MVHaptic::clear : MVHaptic::controlTap, feel.device);
    onTap(emoji);
  };
  ui::View chip = ui::Button(chatChipFace(r, mvChatChipColors(r, chips.onAccent)), tap)
                      .buttonStyle(MVSinkStyle{.scale = 0.92});
  // Without a hold action no long press is watched for, so a long press ends as a tap.
  if (onHold)
    chip = chip.onLongPressGesture({.minimumDuration = 0.4,
                                    .maximumDistance = 10,
                                    .perform =
                                        [onHold, held, feel] {
                                          held->held = true;
                                          feel.haptics->play(MVHaptic::menuOpen, feel.device);
                                          onHold();
                                        },
                                    .pressing =
                                        [held](bool starts) {
                                          // Only the start of a press clears the flag. Clearing it
                                          // at the end as well could drop it before the tap it has
                                          // to swallow.
                                          if (starts) held->held = false;
                                        }});
  // The button trait is taken off below and comes back only with a tap action, so a chip that does
  // nothing is not announced as a button.
  ui::AccessibilityTrait traits = ui::AccessibilityTrait::none;
  if (onTap) traits = traits | ui::AccessibilityTrait::button;
  if (r.mine) traits = traits | ui::AccessibilityTrait::selected;
  chip = chip.accessibilityElement()
             .accessibilityLabel(r.emoji + " " + std::to_string(r.count))
             .accessibilityRemoveTraits(ui::AccessibilityTrait::button)
             .accessibilityAddTraits(traits);
  // Activation calls onTap directly, past the haptic and the held flag.
  if (onTap)
    chip = chip.modifier(ui::accessibilityDefaultAction([onTap, e = r.emoji] { onTap(e); }));
  // The emoji is the chip's identity, so a chip stays the same view when its count changes; the
  // reactions should hold each emoji once.
  return chip
      .transition(ui::Transition::asymmetric(
          ui::Transition::scaled(0.5).combined(ui::Transition::opacity()),
          ui::Transition::identity()))
      .id(r.emoji);
}

}  // namespace

ui::View MVChatChips::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::shared_ptr<ChatChipsHeld>> kChatChipsHeld{"held"};
  if (reactions.empty()) return ui::View();
  const auto& env = ctx.environment();
  // Kept in the view's state so that a rebuild between the hold and the release, which onHold may
  // cause, still finds the flag set.
  const auto held = ctx.state(kChatChipsHeld, std::make_shared<ChatChipsHeld>()).get();
  const ChatChipFeel feel{&MVChatHaptics::of(env), ctx.haptics()};
  std::vector<ui::View> chips;
  chips.reserve(reactions.size());
  for (const auto& r : reactions) chips.push_back(chatChip(*this, r, held, feel));
  // With reduced motion there is no animation; otherwise the spring follows changes in the
  // reactions, compared by emoji, count and ownership.
  const std::optional<ui::Animation> spring =
      env.reduceMotion ? std::nullopt
                       : std::optional(ui::Animation::spring(0.3141592653589793, 0.78));
  return ui::LayoutView(MVChatFlow(4, 4), std::move(chips)).animation(spring, reactions);
}

}  // namespace MarvaneDesign
