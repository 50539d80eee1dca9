/*
 * Holds the conversions behind speeds, time texts, scrub cues and the played list. Fractions and
 * seconds pass through finiteOrZero before a cast to an integer, because casting NaN or an
 * infinity is undefined behaviour. Both time texts rely on voiceWholeSeconds for flooring and the
 * upper limit, while scrub cues compare a new fraction with the remembered tenth and end.
 */
#include "agent/screens/chat/voice_values.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneChat {
namespace {

constexpr std::string_view kVoiceTimesSign = "\u00D7";

// A fraction with non-finite values read as 0.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

// 0.37 gives 3 and anything from 1 up gives 10, so 10 is reached only at the end itself.
int tenthOf(double fraction) {
  const double f = finiteOrZero(fraction);
  if (f <= 0) return 0;
  return static_cast<int>(std::floor(std::min(f, 1.0) * 10));
}

std::optional<int> edgeOf(double fraction) {
  const double f = finiteOrZero(fraction);
  if (f >= 1) return 1;
  if (f <= 0) return 0;
  return std::nullopt;
}

}  // namespace

double speedRate(MVVoiceSpeed speed) {
  switch (speed) {
    case MVVoiceSpeed::normal:
      return 1.0;
    case MVVoiceSpeed::faster:
      return 1.5;
    case MVVoiceSpeed::fastest:
      return 2.0;
  }
  return 1.0;
}

MVVoiceSpeed nextSpeed(MVVoiceSpeed speed) {
  switch (speed) {
    case MVVoiceSpeed::normal:
      return MVVoiceSpeed::faster;
    case MVVoiceSpeed::faster:
      return MVVoiceSpeed::fastest;
    case MVVoiceSpeed::fastest:
      return MVVoiceSpeed::normal;
  }
  return MVVoiceSpeed::normal;
}

std::optional<MVVoiceSpeed> speedOfRate(double rate) {
  for (const auto speed : {MVVoiceSpeed::normal, MVVoiceSpeed::faster, MVVoiceSpeed::fastest}) {
    // Exact comparison works because 1.0, 1.5 and 2.0 are all represented exactly in binary.
    if (speedRate(speed) == rate) return speed;
  }
  return std::nullopt;
}

MVVoiceSpeed speedFromStored(double stored) {
  return speedOfRate(stored).value_or(MVVoiceSpeed::normal);
}

std::string speedLabel(MVVoiceSpeed speed, const platform::text::Formatters& formats,
                       std::string_view locale) {
  return formats.number(
             speedRate(speed), locale,
             {.grouping = false, .minimumFractionDigits = 0, .maximumFractionDigits = 1}) +
         std::string(kVoiceTimesSign);
}

std::int64_t voiceWholeSeconds(double seconds) {
  const double s = finiteOrZero(seconds);
  if (s < 1) return 0;
  return static_cast<std::int64_t>(std::floor(std::min(s, kMostVoiceSeconds)));
}

namespace MVVoiceClock {

std::string text(double seconds, const platform::text::Formatters& formats,
                 std::string_view locale) {
  // Minutes are not carried into hours, so the largest value, 359,999 seconds, reads 5999:59.
  const std::int64_t n = voiceWholeSeconds(seconds);
  return formats.number(static_cast<double>(n / 60), locale, {.grouping = false}) + ":" +
         formats.number(static_cast<double>(n % 60), locale,
                        {.grouping = false, .minimumIntegerDigits = 2});
}

std::string spoken(double seconds, const platform::text::Formatters& formats,
                   std::string_view locale) {
  const double s = finiteOrZero(seconds);
  // Rounding comes before the split into units, so 59.5 becomes 60 seconds and is spoken as a
  // whole minute.
  const std::int64_t n = voiceWholeSeconds(std::round(std::min(s, kMostVoiceSeconds)));
  using Style = platform::text::DurationStyle;
  return formats.duration(n,
                          {.largest = Style::Unit::minute,
                           .smallest = Style::Unit::second,
                           .width = Style::Width::full},
                          locale);
}

}  // namespace MVVoiceClock

MVVoiceScrubFeel::MVVoiceScrubFeel(double fraction)
    : tenth(tenthOf(fraction)), atEdge(edgeOf(fraction)) {}

// Compares the move with the last one, then remembers the new place even when no cue results. From
// 0.95 to 1 gives edge; staying at 1 gives nothing; going back to 0.97 gives tenth, since 9
// differs from the stored 10. Leaving the start for 0.05 gives nothing, as both are tenth 0.
std::optional<MVVoiceScrubFeel::Cue> MVVoiceScrubFeel::cue(double fraction) {
  const int t = tenthOf(fraction);
  const std::optional<int> edge = edgeOf(fraction);
  std::optional<Cue> result;
  if (!edge) {
    if (t != tenth) result = Cue::tenth;
  } else if (atEdge != edge) {
    result = Cue::edge;
  }
  tenth = t;
  atEdge = edge;
  return result;
}

MVVoicePlayedList::MVVoicePlayedList(const std::vector<std::string>& given, int givenCap)
    : cap(std::max(givenCap, 0)) {
  const std::size_t keep = static_cast<std::size_t>(cap);
  // The cut to the last cap entries comes before repeats are dropped, so the list can end up
  // shorter than cap: a, b, b with a cap of 2 leaves just b.
  const std::size_t from = given.size() > keep ? given.size() - keep : 0;
  for (std::size_t i = from; i < given.size(); ++i) {
    if (lookup.insert(given[i]).second) keys.push_back(given[i]);
  }
}

bool MVVoicePlayedList::insert(const std::string& key) {
  if (lookup.contains(key) || cap <= 0) return false;
  keys.push_back(key);
  lookup.insert(key);
  // The new key sits at the back, so trimming from the front cannot remove it while cap is at
  // least 1. Each key must leave both keys and lookup, or contains would still report it.
  while (keys.size() > static_cast<std::size_t>(cap)) {
    lookup.erase(keys.front());
    keys.erase(keys.begin());
  }
  return true;
}

}  // namespace MarvaneChat
