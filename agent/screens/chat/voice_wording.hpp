#pragma once

// The interface language's words and number formats for the voice notes, made once by the
// program's entry and shared by every bubble: the views write times and spoken states with it.
//
//   auto wording = std::make_shared<const MVVoiceWording>(MVVoiceWording{
//       .table = language.table(), .formats = formatters, .locale = language.locale()});
//   wording->clock(65);                  // "1:05"
//   wording->speech().paused(3);         // "Paused at 3 seconds"

#include <string>

#include "agent/core/string_table.hpp"
#include "agent/screens/chat/voice_speech.hpp"
#include "agent/screens/chat/voice_values.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneChat {

struct MVVoiceWording {
  MarvaneCore::StringTable table;
  platform::text::Formatters formats;  // copies share one cache
  std::string locale;

  MVVoiceSpeech speech() const { return {.table = table, .formats = formats, .locale = locale}; }
  std::string clock(double seconds) const { return MVVoiceClock::text(seconds, formats, locale); }
  std::string speed(MVVoiceSpeed s) const { return speedLabel(s, formats, locale); }
};

}  // namespace MarvaneChat
