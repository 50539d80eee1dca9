#pragma once

// What the Safari watchdog keeps between its steps ("safari-watch.json",
// written by the agent) and the main application's reading of Safari's
// switch for the extension ("safari-answer.json", read by the agent). Both
// lie directly in the shared folder; dates are milliseconds since 1970.
//
//   auto state = platform::json::decode<SafariWatchState>(bytes).value_or(SafariWatchState{});
//   if (const auto fresh = state.current(now)) show(fresh->stage);
//
// "safari-watch.json": {"checkedAt", "episode": {"since", "registeredAt",
// "askedAt", "restartedAt"}, "stage", "profiles", "build", "notifiedAt"}.
// An episode that does not read, or a stage that is not one of the five
// words, reads as absent and the rest is kept; a wrong type under
// "checkedAt", "profiles", "build" or "notifiedAt", or anything but an
// object, makes the file unreadable.
//
// "safari-answer.json": {"enabled": bool, "at": date}, both required.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacBrowsers {

// The stage of a trouble episode.
enum class SafariStage {
  reconnecting,   // registered again under 180 s ago; waiting for the extension
  restart,        // the user is to restart Safari
  restarted,      // Safari restarted under 300 s ago; waiting for the extension
  checkSettings,  // restarted 300 s to 900 s ago and still silent
  support,        // restarted 900 s or more ago and still silent
};

inline constexpr platform::RawValueTable<SafariStage, 5> kSafariStageWords{{
    {SafariStage::reconnecting, "reconnecting"},
    {SafariStage::restart, "restart"},
    {SafariStage::restarted, "restarted"},
    {SafariStage::checkSettings, "checkSettings"},
    {SafariStage::support, "support"},
}};
constexpr const auto& rawValueTable(SafariStage) { return kSafariStageWords; }

// Whether the stage calls for something from the user.
bool asks(SafariStage stage);

// One trouble episode: the extension fell silent while Safari was in use.
struct SafariEpisode {
  platform::Date since{};                        // when it was found silent
  std::optional<platform::Date> registeredAt{};  // registered again, once per episode
  std::optional<platform::Date> askedAt{};       // the user asked to restart, once
  std::optional<platform::Date> restartedAt{};   // the latest launch after the last mark

  // Never absent: restarted, checkSettings or support after a restart;
  // reconnecting for 180 s after registering, else restart.
  SafariStage stage(platform::Date now) const;

  bool operator==(const SafariEpisode&) const = default;
};

struct SafariWatchState {
  static constexpr std::string_view fileName = "safari-watch.json";
  // How long a state counts as current after its check.
  static constexpr double freshFor = 180;

  std::optional<platform::Date> checkedAt{};
  std::optional<SafariEpisode> episode{};
  std::optional<SafariStage> stage{};          // the episode's stage at checkedAt
  bool profiles = false;                       // Safari in use while the extension sees no tab
  std::optional<std::string> build{};          // the last build seen
  std::optional<platform::Date> notifiedAt{};  // the last restart notice, across episodes

  // The state when it was checked at most 180 s before now and no later
  // than 60 s after it; none otherwise.
  std::optional<SafariWatchState> current(platform::Date now) const;

  bool operator==(const SafariWatchState&) const = default;
};

struct SafariAnswer {
  static constexpr std::string_view fileName = "safari-answer.json";
  // How long a reading counts.
  static constexpr double freshFor = 600;

  bool enabled = false;  // Safari reports the extension switched on
  platform::Date at{};   // when that was read

  // A fresh reading (at most 600 s old, no more than 60 s ahead) that says
  // the extension is switched off.
  bool saysOff(platform::Date now) const;

  bool operator==(const SafariAnswer&) const = default;
};

void to_json(platform::json::Json& out, const SafariEpisode& episode);
void from_json(const platform::json::Json& in, SafariEpisode& episode);
void to_json(platform::json::Json& out, const SafariWatchState& state);
void from_json(const platform::json::Json& in, SafariWatchState& state);
void to_json(platform::json::Json& out, const SafariAnswer& answer);
void from_json(const platform::json::Json& in, SafariAnswer& answer);

}  // namespace MacBrowsers
