/*
 * Builds spoken phrases by turning durations into words with MVVoiceClock::spoken and handing them
 * to ChatWords with the string table. An absent length selects the wording that names no length.
 * The table and formats are held by reference, so both must outlive this value.
 */
#include "agent/screens/chat/voice_speech.hpp"

#include "agent/screens/chat/chat_words.hpp"

namespace MarvaneChat {

std::string MVVoiceSpeech::videoLabel(std::optional<double> length) const {
  if (!length) return ChatWords::video(table);
  return ChatWords::videoOf(table, MVVoiceClock::spoken(*length, formats, locale));
}

std::string MVVoiceSpeech::albumLabel(long long count) const {
  return ChatWords::albumOf(table, count);
}

std::string MVVoiceSpeech::noteLabel(std::optional<double> length) const {
  if (!length) return ChatWords::voiceNote(table);
  return ChatWords::voiceNoteOf(table, MVVoiceClock::spoken(*length, formats, locale));
}

std::string MVVoiceSpeech::times(MVVoiceSpeed speed) const {
  return ChatWords::times(table, formats.number(speedRate(speed), locale,
                                                {.grouping = false, .maximumFractionDigits = 1}));
}

std::string MVVoiceSpeech::playing(std::optional<double> length, MVVoiceSpeed speed,
                                   double elapsed) const {
  // Spoken times round where the clock text floors: 4.5 elapsed is said as 5 seconds but written
  // as 0:04.
  const std::string spokenElapsed = MVVoiceClock::spoken(elapsed, formats, locale);
  std::string text = length ? ChatWords::playingOf(table, spokenElapsed,
                                                   MVVoiceClock::spoken(*length, formats, locale))
                            : ChatWords::playing(table, spokenElapsed);
  // Normal speed goes unsaid; at fastest the rate 2.0 is appended after a comma.
  if (speed != MVVoiceSpeed::normal) text += ", " + times(speed);
  return text;
}

std::string MVVoiceSpeech::paused(double elapsed) const {
  return ChatWords::pausedAt(table, MVVoiceClock::spoken(elapsed, formats, locale));
}

}  // namespace MarvaneChat
