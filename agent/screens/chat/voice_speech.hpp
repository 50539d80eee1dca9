#pragma once

// What a screen reader says of chat attachments and of a voice note's state, in the interface
// language, with durations spoken in minutes and seconds.
//
//   const MVVoiceSpeech speech{.table = table, .formats = formats, .locale = "en_US"};
//   speech.noteLabel(65);                                  // "Voice note, 1 minute, 5 seconds"
//   speech.playing(65, MVVoiceSpeed::faster, 3);           // "Playing, 3 seconds of 1 minute,
//                                                          //  5 seconds, 1.5 times"

#include <optional>
#include <string>

#include "agent/core/string_table.hpp"
#include "agent/screens/chat/voice_values.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneChat {

struct MVVoiceSpeech {
  const MarvaneCore::StringTable& table;
  const platform::text::Formatters& formats;
  std::string locale;

  std::string videoLabel(std::optional<double> length) const;
  std::string albumLabel(long long count) const;
  std::string noteLabel(std::optional<double> length) const;
  std::string times(MVVoiceSpeed speed) const;
  std::string playing(std::optional<double> length, MVVoiceSpeed speed, double elapsed) const;
  std::string paused(double elapsed) const;
};

}  // namespace MarvaneChat
