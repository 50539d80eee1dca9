/*
 * Checks the phrases spoken for voice notes, videos and albums, and for their paused and playing
 * states. With an empty string table the English keys serve as the text; the second test supplies
 * German ones. Durations and decimals follow the locale, not the table.
 */
#include "agent/screens/chat/voice_speech.hpp"

#include <gtest/gtest.h>

namespace MarvaneChat {
namespace {

TEST(VoiceSpeechTest, SpeaksLabelsAndStatesWithSpokenDurations) {
  const MarvaneCore::StringTable table;
  const platform::text::Formatters formats;
  const MVVoiceSpeech speech{.table = table, .formats = formats, .locale = "en_US"};
  EXPECT_EQ(speech.noteLabel(std::nullopt), "Voice note");
  EXPECT_EQ(speech.noteLabel(65), "Voice note, 1 minute, 5 seconds");
  EXPECT_EQ(speech.videoLabel(std::nullopt), "Video");
  EXPECT_EQ(speech.videoLabel(3), "Video, 3 seconds");
  EXPECT_EQ(speech.albumLabel(3), "Album of 3");
  // Speech rounds, so 4.5 becomes 5; a negative position reads as 0.
  EXPECT_EQ(speech.paused(4.5), "Paused at 5 seconds");
  EXPECT_EQ(speech.paused(-2), "Paused at 0 seconds");
  // An unknown length drops the "of" part, and normal speed is not spoken.
  EXPECT_EQ(speech.playing(std::nullopt, MVVoiceSpeed::normal, 3), "Playing, 3 seconds");
  EXPECT_EQ(speech.playing(65, MVVoiceSpeed::faster, 3),
            "Playing, 3 seconds of 1 minute, 5 seconds, 1.5 times");
  EXPECT_EQ(speech.times(MVVoiceSpeed::fastest), "2 times");
}

TEST(VoiceSpeechTest, TakesTheTranslationsOfTheTable) {
  // The numbered placeholders bind by position: %1$@ takes the place reached, %2$@ the length.
  const MarvaneCore::StringTable german({{"Paused at %@", "Pausiert bei %@"},
                                         {"%@ times", "%@-fach"},
                                         {"Playing, %@ of %@", "Spielt, %1$@ von %2$@"}});
  const platform::text::Formatters formats;
  const MVVoiceSpeech speech{.table = german, .formats = formats, .locale = "de_DE"};
  EXPECT_EQ(speech.paused(5), "Pausiert bei 5 Sekunden");
  EXPECT_EQ(speech.playing(60, MVVoiceSpeed::faster, 5),
            "Spielt, 5 Sekunden von 1 Minute, 1,5-fach");
}

}  // namespace
}  // namespace MarvaneChat
