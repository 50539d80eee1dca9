/*
 * Dates the watchdog's stored records: it tells which stage a trouble episode has reached and
 * whether a state or a reading is recent enough to use. Stages are worked out from the episode's
 * timestamps and the given time, so an episode moves on simply as time passes. The same freshness
 * test serves both records, each with its own limit. The JSON readers treat the watch state
 * leniently and the answer strictly.
 */
#include "lib/browsers/safari_watch_state.hpp"

#include "lib/browsers/safari_watchdog.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {

namespace json = platform::json;
using platform::Date;

namespace {

// A stored state or a reading dated further ahead of the clock than this
// does not count.
constexpr double kAhead = 60;

// With freshFor 180 and now at 1000, dates from 820 to 1060 pass. The second test is needed
// because a date ahead of the clock has a negative age, which would always pass the first.
bool freshAt(Date taken, Date now, double freshFor) {
  return now.since(taken) <= freshFor && taken <= now.adding(kAhead);
}

}  // namespace

bool asks(SafariStage stage) {
  return stage == SafariStage::restart || stage == SafariStage::checkSettings ||
         stage == SafariStage::support;
}

// A restart outranks the registration. The limits belong to the later stage: 299 s after a restart
// is restarted, 300 s is checkSettings and 900 s is support. Without a registration or a restart
// the stage is restart at once, with no wait.
SafariStage SafariEpisode::stage(Date now) const {
  if (restartedAt) {
    const double since = now.since(*restartedAt);
    if (since < SafariWatchdog::restartWatch) return SafariStage::restarted;
    if (since < SafariWatchdog::supportAfter) return SafariStage::checkSettings;
    return SafariStage::support;
  }
  if (!registeredAt) return SafariStage::restart;
  return now.since(*registeredAt) < SafariWatchdog::registerWait ? SafariStage::reconnecting
                                                                 : SafariStage::restart;
}

std::optional<SafariWatchState> SafariWatchState::current(Date now) const {
  if (!checkedAt || !freshAt(*checkedAt, now, freshFor)) return std::nullopt;
  return *this;
}

// False does not mean switched on: a stale "off" gives false too.
bool SafariAnswer::saysOff(Date now) const { return !enabled && freshAt(at, now, freshFor); }

void to_json(json::Json& out, const SafariEpisode& episode) {
  out = json::Json::object();
  json::write(out, "since", episode.since);
  json::write(out, "registeredAt", episode.registeredAt);
  json::write(out, "askedAt", episode.askedAt);
  json::write(out, "restartedAt", episode.restartedAt);
}

void from_json(const json::Json& in, SafariEpisode& episode) {
  json::requireObject(in, "episode");
  // The only required date; an episode without it fails to read, and the watch state's reader then
  // drops that episode alone.
  episode.since = json::read<Date>(in, "since");
  episode.registeredAt = json::readOptional<Date>(in, "registeredAt");
  episode.askedAt = json::readOptional<Date>(in, "askedAt");
  episode.restartedAt = json::readOptional<Date>(in, "restartedAt");
}

void to_json(json::Json& out, const SafariWatchState& state) {
  out = json::Json::object();
  json::write(out, "checkedAt", state.checkedAt);
  json::write(out, "episode", state.episode);
  // Stored as a word, so reordering the enum does not change the meaning of existing files.
  if (state.stage) json::write(out, "stage", std::string(platform::rawValue(*state.stage)));
  json::write(out, "profiles", state.profiles);
  json::write(out, "build", state.build);
  json::write(out, "notifiedAt", state.notifiedAt);
}

void from_json(const json::Json& in, SafariWatchState& state) {
  json::requireObject(in, "safari watch");
  // Needed for episode and stage, which are assigned below only when their keys are present; a
  // reused object would otherwise keep its old ones.
  state = SafariWatchState{};
  state.checkedAt = json::readOptional<Date>(in, "checkedAt");
  if (const auto episode = in.find("episode"); episode != in.end()) {
    state.episode = json::tryDecode<SafariEpisode>(*episode);
  }
  // The type is checked first because get_ref throws on anything but a string, which would lose
  // the whole state over one bad stage.
  if (const auto stage = in.find("stage"); stage != in.end() && stage->is_string()) {
    state.stage = platform::fromRawValue<SafariStage>(stage->get_ref<const std::string&>());
  }
  state.profiles = json::readOptional<bool>(in, "profiles").value_or(false);
  state.build = json::readOptional<std::string>(in, "build");
  state.notifiedAt = json::readOptional<Date>(in, "notifiedAt");
}

void to_json(json::Json& out, const SafariAnswer& answer) {
  out = json::Json::object();
  json::write(out, "enabled", answer.enabled);
  json::write(out, "at", answer.at);
}

void from_json(const json::Json& in, SafariAnswer& answer) {
  json::requireObject(in, "safari answer");
  answer.enabled = json::read<bool>(in, "enabled");
  answer.at = json::read<Date>(in, "at");
}

}  // namespace MacBrowsers
