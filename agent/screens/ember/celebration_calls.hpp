#pragma once

// What the celebration player says to its page and reads from it: the JavaScript calls it
// evaluates (every value it puts into one is a number, a JSON text or a token that can hold
// nothing to escape), and the messages the page posts, read strictly.
//
//   std::string js = playCall(CelebrationRequest::day(12, 3, "cozy", 1));
//   //   "EmberPlayer.playDay(12, 3, \"cozy\", 1)"
//   auto message = readCelebrationMessage(body);   // nothing for a body the player ignores

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/json/json_fwd.hpp"

namespace MarvaneEmber {

struct CelebrationRequest {
  struct Day {
    long long day = 1;
    long long weekday = 0;
    std::optional<std::string> look;
    long long weekFrom = 0;
    bool operator==(const Day&) const = default;
  };
  struct Moment {
    std::string name;
    std::optional<long long> day;
    bool operator==(const Moment&) const = default;
  };
  std::variant<Day, Moment> what;

  static CelebrationRequest day(long long day, long long weekday, std::optional<std::string> look,
                                long long weekFrom) {
    return {Day{day, weekday, std::move(look), weekFrom}};
  }
  static CelebrationRequest moment(std::string name, std::optional<long long> day = std::nullopt) {
    return {Moment{std::move(name), day}};
  }
  // The day the scene's words are made for: a day request's own (not raised to 1), a
  // moment's optional one.
  std::optional<long long> wordsDay() const;
  bool operator==(const CelebrationRequest&) const = default;
};

// A text between double quotes when it is not empty and every character is an ASCII letter,
// digit or full stop; the literal null otherwise.
std::string celebrationToken(const std::optional<std::string>& text);

// "EmberPlayer.words(LABELS, WEEKDAYS, LANGUAGE)", each argument a JSON text.
std::string wordsCall(const std::map<std::string, std::string>& labels,
                      const std::vector<std::string>& weekdays, const std::string& language);
// "EmberPlayer.playDay(DAY, WEEKDAY, LOOK, FROM)" with the day at least 1 and both weekdays
// held to 0 to 6, or "EmberPlayer.playMoment(NAME)".
std::string playCall(const CelebrationRequest& request);

inline constexpr const char* kWarmCall = "EmberPlayer.warm()";
inline constexpr const char* kRestCall = "EmberPlayer.rest()";

// A beat of a scene's haptics: milliseconds from its start and a kind.
struct EmberBeat {
  std::int64_t at = 0;
  std::string kind;
  bool operator==(const EmberBeat&) const = default;
};

// The beats of a page's "cues": a list of [seconds, kind] entries; empty when the value is
// not a list or any entry is malformed (a time that is negative, not finite or beyond a day;
// an empty kind).
std::vector<EmberBeat> celebrationBeats(const platform::json::Json& cues);

namespace CelebrationMessage {
struct Ready {};
struct Warmed {
  double ms = 0;
};
struct Started {
  std::optional<std::string> id, name, tier;
  std::string head, line, key;
  std::vector<EmberBeat> beats;
};
struct Cue {
  std::int64_t index = -1;
};
struct Hit {};
struct Rest {};
struct Stats {
  double fps = 0;
  std::int64_t frames = 0, slow = 0;
  double worstMs = 0, drawAvgMs = 0, drawWorstMs = 0;
};
using Any = std::variant<Ready, Warmed, Started, Cue, Hit, Rest, Stats>;
}  // namespace CelebrationMessage

// Nothing for a body that is not an object with a text "type", or of another type. A field
// of the wrong type counts as absent; numbers that are not finite, or too large for whole
// numbers, are absent too.
std::optional<CelebrationMessage::Any> readCelebrationMessage(const platform::json::Json& body);

}  // namespace MarvaneEmber
