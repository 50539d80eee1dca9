/*
 * Translates between the celebration player and its page in both directions. Outgoing requests
 * become one-line JavaScript calls whose arguments are clamped numbers, JSON texts or checked
 * tokens. Incoming JSON bodies go through small typed readers that give nothing for a missing or
 * mistyped field, and the message reader then picks a default or leaves the field absent. All
 * functions here are stateless, so the order of calls is up to the caller.
 */
#include "agent/screens/ember/celebration_calls.hpp"

#include <algorithm>
#include <cmath>

#include "platform/json/json.hpp"

namespace MarvaneEmber {
namespace {

using platform::json::Json;

// Whole numbers the page may send: a cue index or a frame count. Beyond this the value is
// taken as absent rather than narrowed.
constexpr double kLargestWhole = 9.0e15;

std::optional<std::string> text(const Json& body, const char* key) {
  auto it = body.find(key);
  if (it == body.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<double> number(const Json& body, const char* key) {
  auto it = body.find(key);
  if (it == body.end() || !it->is_number()) return std::nullopt;
  const double v = it->get<double>();
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// Drops the fraction toward zero, so 2.9 gives 2 and -0.5 gives 0. The size check must come before
// the cast, because converting a double outside the range of int64 is undefined.
std::optional<std::int64_t> whole(const Json& body, const char* key) {
  auto v = number(body, key);
  if (!v || std::fabs(*v) > kLargestWhole) return std::nullopt;
  return static_cast<std::int64_t>(std::trunc(*v));
}

}  // namespace

std::optional<long long> CelebrationRequest::wordsDay() const {
  if (const auto* d = std::get_if<Day>(&what)) return d->day;
  return std::get<Moment>(what).day;
}

std::string celebrationToken(const std::optional<std::string>& t) {
  if (!t || t->empty()) return "null";
  // Bytes of non-ASCII letters fall outside these ranges, and so do quotes, backslashes and
  // spaces; a text containing one becomes null as a whole rather than being escaped or trimmed.
  // For example, cozy is quoted, while day one gives null.
  const bool plain = std::all_of(t->begin(), t->end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
  });
  return plain ? "\"" + *t + "\"" : "null";
}

// These texts may hold quotes or any language's letters, so they are dumped as JSON instead of
// passing through the token check, which would turn them into null.
std::string wordsCall(const std::map<std::string, std::string>& labels,
                      const std::vector<std::string>& weekdays, const std::string& language) {
  return "EmberPlayer.words(" + platform::json::dump(Json(labels)) + ", " +
         platform::json::dump(Json(weekdays)) + ", " + platform::json::dump(Json(language)) + ")";
}

std::string playCall(const CelebrationRequest& request) {
  if (const auto* d = std::get_if<CelebrationRequest::Day>(&request.what)) {
    // A day of 0 with weekday 9, no look and weekFrom -1 gives playDay(1, 6, null, 0).
    return "EmberPlayer.playDay(" + std::to_string(std::max(1LL, d->day)) + ", " +
           std::to_string(std::clamp(d->weekday, 0LL, 6LL)) + ", " + celebrationToken(d->look) +
           ", " + std::to_string(std::clamp(d->weekFrom, 0LL, 6LL)) + ")";
  }
  return "EmberPlayer.playMoment(" +
         celebrationToken(std::get<CelebrationRequest::Moment>(request.what).name) + ")";
}

std::vector<EmberBeat> celebrationBeats(const Json& cues) {
  if (!cues.is_array()) return {};
  std::vector<EmberBeat> beats;
  for (const auto& entry : cues) {
    // One bad entry discards the beats already gathered too; skipping only that entry would shift
    // the positions of the ones after it.
    if (!entry.is_array() || entry.size() < 2 || !entry[0].is_number() || !entry[1].is_string())
      return {};
    const double seconds = entry[0].get<double>();
    const auto& kind = entry[1].get_ref<const std::string&>();
    // A scene is a matter of seconds: a time beyond a day is no cue.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 86400 || kind.empty()) return {};
    // Rounds to the nearest millisecond instead of cutting off: 1.2346 seconds becomes 1235.
    beats.push_back({static_cast<std::int64_t>(std::round(seconds * 1000)), kind});
  }
  return beats;
}

std::optional<CelebrationMessage::Any> readCelebrationMessage(const Json& body) {
  using namespace CelebrationMessage;
  if (!body.is_object()) return std::nullopt;
  const auto type = text(body, "type");
  if (!type) return std::nullopt;
  if (*type == "ready") return Ready{};
  if (*type == "warmed") return Warmed{number(body, "ms").value_or(0)};
  if (*type == "started") {
    // The id, name and tier stay optional so that the player can tell absent from empty, while the
    // three words fall back to empty text.
    Started s{text(body, "id"),
              text(body, "name"),
              text(body, "tier"),
              text(body, "head").value_or(""),
              text(body, "line").value_or(""),
              text(body, "key").value_or(""),
              {}};
    if (auto it = body.find("cues"); it != body.end()) s.beats = celebrationBeats(*it);
    return s;
  }
  // An absent or unusable index becomes -1, so the cue is still reported but matches no position
  // in a list.
  if (*type == "cue") return Cue{whole(body, "i").value_or(-1)};
  if (*type == "hit") return Hit{};
  if (*type == "rest") return Rest{};
  if (*type == "stats")
    return Stats{number(body, "fps").value_or(0),       whole(body, "frames").value_or(0),
                 whole(body, "slow").value_or(0),       number(body, "worstMs").value_or(0),
                 number(body, "drawAvgMs").value_or(0), number(body, "drawWorstMs").value_or(0)};
  return std::nullopt;
}

}  // namespace MarvaneEmber
