#include "agent/kit/chat/voice_note.hpp"

#include <algorithm>

#include "agent/kit/chat/chat_media.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

ui::View mvVoiceNoteStandIn(const MVVoiceNote& note, const mvWords::Value& words) {
  // At most 28 bars, each as high as its level against the loudest (at least 3 points).
  constexpr std::size_t kBars = 28;
  std::vector<ui::View> bars;
  // The floor of 1 keeps the division below from meeting zero when the levels are all zero or
  // negative; max_element must not be read on an empty list.
  const std::int64_t loudest =
      note.waveform.empty() ? 1
                            : std::max<std::int64_t>(
                                  1, *std::max_element(note.waveform.begin(), note.waveform.end()));
  const std::size_t count = std::min(kBars, note.waveform.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Spreads the picks evenly: 56 levels give 0, 2, 4 and so on, and the levels between are
    // skipped. With 28 or fewer, each level gets its bar. An empty waveform never enters the loop,
    // so count is not zero here.
    const std::size_t at = i * note.waveform.size() / count;
    const double level = static_cast<double>(std::max<std::int64_t>(0, note.waveform[at])) /
                         static_cast<double>(loudest);
    // Levels 1, 5 and 3 give bars 4.8, 24 and 14.4 high; silence still shows 3.
    bars.push_back(ui::fill(ui::Capsule(), MVColor::text3).frame(3, std::max(3.0, 24 * level)));
  }
  return ui::HStack({.spacing = 10},
                    {ui::ZStack({ui::fill(ui::Circle(), MVColor::brand),
                                 ui::Symbol("play.fill")
                                     .font(mvSystemFont(13, ui::FontWeight::bold))
                                     .foregroundStyle(MVColor::onBrand)
                                     .offset(1, 0)})
                         .frame(32, 32),
                     ui::HStack({.spacing = 2}, std::move(bars)), ui::Spacer(0),
                     ui::Text(MVChatMedia::durationText(note.duration.value_or(0)))
                         .font(mvFont(MVChatType::faceName(MVChatType::Weight::medium), 12,
                                      ui::TextStyle::caption))
                         .monospacedDigit()
                         .foregroundStyle(MVColor::text3)})
      .frame({.minHeight = 44})
      .accessibilityElement()
      .accessibilityLabel(kitWord(words, "Voice message"));
}

ui::View MVVoiceNote::body(ui::Context& ctx) const {
  const auto player = ctx.environment().get<mvVoiceNotePlayer>();
  return player ? player(*this) : mvVoiceNoteStandIn(*this, ctx.environment().get<mvWords>());
}

}  // namespace MarvaneDesign
