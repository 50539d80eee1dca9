#include "agent/core/live_surfaces.hpp"

#include "agent/core/json_words.hpp"
#include "agent/core/streak_math.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {

namespace json = platform::json;
using platform::Date;

std::string LiveSurfaceState::artName(LiveSurface surface, bool over) const {
  const std::string base = surface == LiveSurface::sleep && !over ? "EmberLiveSleepy" : "EmberLive";
  return base + std::to_string(stageNumber(stage));
}

namespace LiveSurfacePlan {

std::optional<LiveSurfaceState> sos(const std::optional<SOS>& sos, EmberStage stage) {
  if (!sos) return std::nullopt;
  return LiveSurfaceState{sos->startedAt, sos->until, sos->locked, stage};
}

Date lastOccurrence(int minute, Date atOrBefore, const platform::Calendar& calendar) {
  std::optional<Date> best;
  const auto dayStart = calendar.startOfDay(atOrBefore);
  if (!dayStart) return atOrBefore;
  for (const int offset : {0, -1}) {
    const auto candidate = clockTimeOnDay(calendar, *dayStart, offset, minute);
    if (candidate && *candidate <= atOrBefore && (!best || *candidate > *best)) best = candidate;
  }
  return best.value_or(atOrBefore);
}

std::optional<LiveSurfaceState> sleep(const WidgetFacts& facts, Date now,
                                      const platform::Calendar& calendar) {
  if (!facts.started || !facts.protectionOn || !facts.powerGranted || !facts.sleepOn ||
      facts.sleepFrom == facts.sleepTo) {
    return std::nullopt;
  }
  const Date start = facts.inSleepWindow(now, calendar)
                         ? lastOccurrence(facts.sleepFrom, now, calendar)
                         : nextClockTime(now, {facts.sleepFrom}, calendar);
  const Date end = nextClockTime(start, {facts.sleepTo}, calendar);
  const std::int64_t days =
      facts.streakStart
          ? StreakMath::days(StreakMath::millis(*facts.streakStart), StreakMath::millis(start))
          : 0;
  return LiveSurfaceState{start, end, true, emberStageForDay(days)};
}

}  // namespace LiveSurfacePlan

void to_json(json::Json& out, const KeyActivityAttributes&) { out = json::Json::object(); }
void from_json(const json::Json&, KeyActivityAttributes&) {}

void to_json(json::Json& out, const KeyLiveState& value) {
  out = json::Json::object();
  json::write(out, "code", value.code);
  json::write(out, "hidesAt", value.hidesAt);
}

void from_json(const json::Json& in, KeyLiveState& value) {
  json::requireObject(in, "key live state");
  value.code = json::read<std::string>(in, "code");
  value.hidesAt = json::read<Date>(in, "hidesAt");
}

void to_json(json::Json& out, const MarvaneActivityAttributes& value) {
  out = json::Json::object();
  json::write(out, "surface", std::string(platform::rawValue(value.surface)));
}

void from_json(const json::Json& in, MarvaneActivityAttributes& value) {
  json::requireObject(in, "activity attributes");
  value.surface = readWord<LiveSurface>(in, "surface");
}

void to_json(json::Json& out, const LiveSurfaceState& value) {
  out = json::Json::object();
  json::write(out, "from", value.from);
  json::write(out, "until", value.until);
  json::write(out, "locked", value.locked);
  json::write(out, "stage", value.stage);
}

void from_json(const json::Json& in, LiveSurfaceState& value) {
  json::requireObject(in, "live surface state");
  value.from = json::read<Date>(in, "from");
  value.until = json::read<Date>(in, "until");
  value.locked = json::read<bool>(in, "locked");
  value.stage = json::read<EmberStage>(in, "stage");
}

}  // namespace MarvaneCore
