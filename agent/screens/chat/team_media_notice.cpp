/*
 * Stacks a symbol, a title, a line and an optional button in a centred column that takes the place
 * of the grid. The stack itself has no spacing: each piece carries its own gap as padding, so
 * leaving the button out leaves no stray space. The text pieces, the button's words included, go
 * through one helper for font, colour and alignment.
 */
#include "agent/screens/chat/team_media_notice.hpp"

#include <utility>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;
using Weight = MVChatType::Weight;

constexpr double kNoticeGlyph = 26;
constexpr double kNoticeDisc = 64;
constexpr double kNoticeGlyphInk = 0.5;
constexpr double kNoticeDiscInk = 0.1;
constexpr double kNoticeButtonInk = 0.12;
constexpr double kNoticeTitle = 18;
constexpr double kNoticeLine = 14;
constexpr double kNoticeBelowGlyph = 16;
constexpr double kNoticeBelowTitle = 4;
// Applied above the button, not below the line, so it disappears together with the button.
constexpr double kNoticeBelowLine = 20;

// The order of the modifiers matters: the frame sets the 64 point disc, the background fills it,
// and the padding comes last so that the gap lies outside the disc. The symbol is hidden from
// accessibility because the title and line carry the message.
ui::View teamNoticeGlyph(const std::string& name) {
  return ui::Symbol(name)
      .font(mvSystemFont(kNoticeGlyph, ui::FontWeight::semibold))
      .foregroundStyle(MVChatColor::ink.opacity(kNoticeGlyphInk))
      .frame(kNoticeDisc, kNoticeDisc)
      .background(ui::fill(ui::Circle(), MVChatColor::ink.opacity(kNoticeDiscInk)))
      .padding({.bottom = kNoticeBelowGlyph})
      .accessibilityHidden();
}

ui::View teamNoticeWords(const std::string& text, Weight weight, ui::TextStyle style, double size,
                         const ui::Color& color) {
  return ui::Text(text)
      .font(MVChatType::font(weight, style, size))
      .foregroundStyle(color)
      .multilineTextAlignment(ui::TextAlignment::center);
}

// The inner padding comes before the capsule and so widens it around the words; the gap above the
// button is added after the button style and stays outside the capsule.
ui::View teamNoticeButton(const std::string& words, internal::VoiceFeel feel,
                          std::function<void()> retry) {
  return ui::Button(
             teamNoticeWords(words, Weight::semibold, ui::TextStyle::subheadline, kNoticeLine,
                             MVChatColor::ink)
                 .padding({.top = 10, .leading = 18, .bottom = 10, .trailing = 18})
                 .background(ui::fill(ui::Capsule(), MVChatColor::ink.opacity(kNoticeButtonInk))),
             [feel, retry = std::move(retry)] {
               // The haptic plays first and does not depend on the callback, so a button without a
               // handler still answers the tap.
               feel.play(MVHaptic::controlTap);
               if (retry) retry();
             })
      .buttonStyle(internal::voicePlainPress)
      .padding({.top = kNoticeBelowLine});
}

}  // namespace

ui::View MVTeamMediaGridNotice::body(ui::Context& ctx) const {
  std::vector<ui::View> column{
      teamNoticeGlyph(systemImage),
      teamNoticeWords(title, Weight::bold, ui::TextStyle::title3, kNoticeTitle, MVChatColor::text)
          .padding({.bottom = kNoticeBelowTitle}),
      teamNoticeWords(line, Weight::regular, ui::TextStyle::subheadline, kNoticeLine,
                      MVChatColor::text2)};
  // The presence of the words decides whether there is a button, not the callback: an empty but
  // present string still makes one, and `onRetry` without words is never called.
  if (retry) {
    const internal::VoiceFeel feel{MVChatHaptics::of(ctx.environment()), ctx.haptics()};
    column.push_back(teamNoticeButton(*retry, feel, onRetry));
  }
  return ui::VStack({.spacing = 0}, std::move(column))
      .padding({.top = 48, .leading = 32, .bottom = 48, .trailing = 32})
      .frame({.maxWidth = ui::infinity});
}

}  // namespace MarvaneChat
