/*
 * Draws the row as two ends pushed apart by a spacer: metaText picks the left side from the
 * alternative held in look.meta, and speedChip builds the button on the right when look.chip is
 * set. body gives the row its shared font, monospaced digits and colour, and keys its two
 * animations on the dot and the chip, not on the time shown. The wording pointer is dereferenced
 * without a check, so it has to be set before the row is drawn.
 */
#include "agent/screens/chat/voice_meta_line.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat/chat_words.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;

constexpr double kMetaSpacing = 6;
constexpr double kDotSide = 6;
constexpr double kChipPadding = 7;
constexpr double kChipHeight = 20;
constexpr double kChipReach = 12;
constexpr double kChipReachDown = 8;
constexpr double kChipFrom = 0.85;
constexpr double kReducedFade = 0.15;

// Reduces the look to the one fact body keys its first animation on; an alternative other than
// Length has no dot.
bool showsDot(const MVVoiceLook& look) {
  const auto* length = std::get_if<MVVoiceLook::Meta::Length>(&look.meta);
  return length != nullptr && length->dot;
}

ui::View metaText(const MVVoiceMetaLine& line) {
  const MVVoiceWording& w = *line.wording;
  if (const auto* length = std::get_if<MVVoiceLook::Meta::Length>(&line.look.meta)) {
    // seconds is optional: without it the row starts with the dot's slot, and no placeholder time
    // is written.
    std::vector<ui::View> parts;
    if (length->seconds) parts.push_back(ui::Text(w.clock(*length->seconds)));
    parts.push_back(length->dot ? ui::fill(ui::Circle(), MVColor::sunInk)
                                      .frame(kDotSide, kDotSide)
                                      .transition(ui::Transition::opacity())
                                : ui::EmptyView());
    return ui::HStack({.spacing = kMetaSpacing}, std::move(parts));
  }
  if (const auto* elapsed = std::get_if<MVVoiceLook::Meta::Elapsed>(&line.look.meta)) {
    return ui::Text(w.clock(elapsed->seconds));
  }
  if (const auto* scrub = std::get_if<MVVoiceLook::Meta::Scrub>(&line.look.meta)) {
    return ui::Text(w.clock(scrub->seconds))
        .font(MVChatType::font(MVChatType::Weight::extraBold, ui::TextStyle::caption, 12))
        .foregroundStyle(MVColor::sunInk);
  }
  // Reached by whatever is not Length, Elapsed or Scrub, so a new alternative of Meta needs its
  // own branch above or it would read as a failure.
  return ui::Text(ChatWords::couldNotPlayLine(w.table)).lineLimit(1);
}

// The chip's target reaches 12 points past it on every side and 8 more downwards, towards
// the bubble's bottom edge.
ui::Shape chipReach() {
  return ui::Shape("voiceChipReach", [](const ui::Rect& r) {
    ui::Path reach;
    // A 20-point chip at y 0 gets a target from y -4 to 40: the top moves up 12 and back down 8,
    // and the height grows by 24.
    reach.addRect({r.x - kChipReach, r.y - kChipReach + kChipReachDown, r.width + 2 * kChipReach,
                   r.height + 2 * kChipReach});
    return reach;
  });
}

ui::View speedChip(const MVVoiceMetaLine& line, const ui::EnvironmentValues& env) {
  if (!line.look.chip) return ui::EmptyView();
  const auto weight = env.boldText ? MVChatType::Weight::extraBold : MVChatType::Weight::bold;
  ui::View label =
      ui::Text(line.wording->speed(line.speed))
          .font(MVChatType::font(weight, ui::TextStyle::caption2, 11))
          .foregroundStyle(MVColor::sunInk)
          // Digits and "×" alone take the window's direction; a rate reads "1.5×".
          .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight);
  // Reduced motion drops the digit transition here, and below swaps the scaling entry and the
  // spring for a plain fade.
  if (!env.reduceMotion) label = label.modifier(ui::numericTextTransition());
  const ui::Transition comes =
      env.reduceMotion ? ui::Transition::opacity()
                       : ui::Transition::scaled(kChipFrom).combined(ui::Transition::opacity());
  return ui::Button(label.padding(ui::Edges::horizontal(), kChipPadding)
                        .frame({.minHeight = kChipHeight})
                        .background(ui::fill(ui::Capsule(), MVColor::sunTint))
                        .contentShape(chipReach()),
                    line.onSpeed)
      .buttonStyle(internal::voicePlainPress)
      .accessibilityIdentifier("voiceChip")
      .modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility1))
      .transition(comes)
      .animation(env.reduceMotion ? ui::Animation::easeOut(kReducedFade) : internal::voiceSpring(),
                 line.look.chip);
}

}  // namespace

ui::View MVVoiceMetaLine::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  return ui::HStack({.spacing = kMetaSpacing},
                    {metaText(*this), ui::Spacer(0), speedChip(*this, env)})
      .font(MVChatType::caption())
      .monospacedDigit()
      .foregroundStyle(MVChatColor::text3)
      .animation(internal::voiceCurve(0.2), showsDot(look))
      .animation(internal::voiceCurve(0.2), look.chip);
}

}  // namespace MarvaneChat
