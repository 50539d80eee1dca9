/*
 * Lays the strip out as one row: a bar, two single-line texts that take the spare width, and the
 * cancel button, over a translucent rounded well with a rim. The body gathers the haptics from the
 * context and hands them to the button, which keeps its own copy along with the callback. Nothing
 * is stored between calls, so the caller removes the strip by no longer asking for it.
 */
#include "agent/screens/chat/chat_context_strip.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;

constexpr double kStripBarWidth = 3;
constexpr double kStripBarHeight = 30;
constexpr double kStripCorner = 16;
constexpr double kStripWell = 0.55;
constexpr double kCancelSide = 24;
constexpr double kCancelMinWidth = 44;
constexpr double kCancelMinHeight = 30;

ui::View stripBar() {
  return ui::fill(ui::RoundedRectangle(2), MVChatColor::button)
      .frame(kStripBarWidth, kStripBarHeight)
      .padding({.trailing = 12});
}

ui::View stripTexts(const MVChatComposerContext& c) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                    {ui::Text(c.title)
                         .font(MVChatType::footnoteSemibold())
                         .foregroundStyle(MVChatColor::ink)
                         .lineLimit(1),
                     ui::Text(c.line)
                         .font(MVChatType::caption())
                         .foregroundStyle(MVChatColor::text2)
                         .lineLimit(1)})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View cancelKey(const MVChatContextStrip& strip, const internal::VoiceFeel& feels) {
  // Copied out because the strip comes in by reference, while the press runs later.
  auto onCancel = strip.onCancel;
  return ui::Button(ui::Symbol("xmark")
                        .font(mvSystemFont(13, ui::FontWeight::semibold))
                        .foregroundStyle(MVChatColor::text2)
                        .frame(kCancelSide, kCancelSide)
                        .contentShape(ui::Rectangle()),
                    [onCancel, feels] {
                      // The haptic plays even with no callback set; the check matters because
                      // calling an empty std::function throws.
                      feels.play(MVHaptic::clear);
                      if (onCancel) onCancel();
                    })
      .buttonStyle(internal::voicePlainPress)
      .frame({.minWidth = kCancelMinWidth, .minHeight = kCancelMinHeight})
      .accessibilityLabel(strip.context.cancel);
}

}  // namespace

ui::View MVChatContextStrip::body(ui::Context& ctx) const {
  const internal::VoiceFeel feels{MVChatHaptics::of(ctx.environment()), ctx.haptics()};
  const ui::Shape well = ui::RoundedRectangle(kStripCorner);
  // The parts carry their own gaps, hence spacing 0. The small trailing inset evens out the sides:
  // the 24-point cross centred in 44 leaves 10, and 10 + 2 matches the 12 before the bar.
  return ui::HStack({.spacing = 0}, {stripBar(), stripTexts(context), cancelKey(*this, feels)})
      .padding({.top = 8, .leading = 12, .bottom = 8, .trailing = 2})
      .background(ui::fill(well, MVChatColor::well.opacity(kStripWell)))
      .overlay(ui::strokeBorder(well, MVChatColor::rimFade, 1))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneChat
