#pragma once

// The small values the voice player and the voice-note views share: the playback speed, the
// haptic memory of a scrub, the two time texts and the bounded list of played notes.
//
//   speedLabel(MVVoiceSpeed::faster, formats, "en_US");       // "1.5×"
//   MVVoiceClock::text(65.9, formats, "en_US");                // "1:05"
//   MVVoiceClock::spoken(64.5, formats, "en_US");              // "1 minute, 5 seconds"
//   MVVoiceScrubFeel feel(0.05);  feel.cue(0.12);              // Cue::tenth
//
// Seconds that are not finite count as 0; seconds are clamped to 99:59:59, so no conversion to
// an integer overflows.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/formatters.hpp"

namespace MarvaneChat {

enum class MVVoiceSpeed { normal, faster, fastest };

// 1.0, 1.5 and 2.0.
double speedRate(MVVoiceSpeed speed);
// normal → faster → fastest → normal.
MVVoiceSpeed nextSpeed(MVVoiceSpeed speed);
// Exactly one of the three rates; nothing for any other.
std::optional<MVVoiceSpeed> speedOfRate(double rate);
// The stored rate; anything but the three rates reads as normal.
MVVoiceSpeed speedFromStored(double stored);
// The rate with at most one fraction digit in the locale, then "×": "1×", "1.5×", "2×".
std::string speedLabel(MVVoiceSpeed speed, const platform::text::Formatters& formats,
                       std::string_view locale);

// The whole seconds a clock may show: 0 for a value that is not finite or below 0, at most
// kMostSeconds.
inline constexpr double kMostVoiceSeconds = 359'999;
std::int64_t voiceWholeSeconds(double seconds);

namespace MVVoiceClock {
// The floored seconds as minutes and two-digit seconds ("0:59" for 59.9).
std::string text(double seconds, const platform::text::Formatters& formats,
                 std::string_view locale);
// The seconds rounded (halves away from zero) as a spoken duration in minutes and seconds
// ("5 seconds" for 4.5, "1 minute, 5 seconds" for 65).
std::string spoken(double seconds, const platform::text::Formatters& formats,
                   std::string_view locale);
}  // namespace MVVoiceClock

// The haptic memory of one running scrub: where it was last, by tenth of the note and by end.
struct MVVoiceScrubFeel {
  enum class Cue { tenth, edge };

  int tenth = 0;                // 0 to 10
  std::optional<int> atEdge{};  // 0 at or before the start, 1 at or past the end

  MVVoiceScrubFeel() = default;
  explicit MVVoiceScrubFeel(double fraction);

  // The cue the scrub's move to `fraction` gives: a tenth crossed inside, or an end reached.
  std::optional<Cue> cue(double fraction);

  friend bool operator==(const MVVoiceScrubFeel&, const MVVoiceScrubFeel&) = default;
};

// The notes played, oldest first by their first play, at most `cap` of them.
struct MVVoicePlayedList {
  static constexpr int defaultCap = 300;

  std::vector<std::string> keys;
  std::set<std::string> lookup;
  int cap = defaultCap;

  MVVoicePlayedList() = default;
  // The last `cap` keys (a negative cap is 0), repeats after the first dropped.
  MVVoicePlayedList(const std::vector<std::string>& keys, int cap);

  bool contains(const std::string& key) const { return lookup.contains(key); }
  // True when the key was added; a key held already keeps its place.
  bool insert(const std::string& key);

  friend bool operator==(const MVVoicePlayedList&, const MVVoicePlayedList&) = default;
};

}  // namespace MarvaneChat
