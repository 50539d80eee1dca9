#include "agent/core/widget_facts.hpp"

#include "agent/core/streak_math.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {

const WidgetFacts WidgetFacts::empty{};

std::int64_t WidgetFacts::Ended::days() const {
  return StreakMath::days(StreakMath::millis(start), StreakMath::millis(end));
}

bool WidgetFacts::inSleepWindow(platform::Date at, const platform::Calendar& calendar) const {
  const int m = calendar.minuteOfDay(at).value_or(0);
  if (sleepTo < sleepFrom) return m >= sleepFrom || m < sleepTo;
  return sleepFrom <= m && m < sleepTo;
}

std::optional<platform::Date> clockTimeOnDay(const platform::Calendar& calendar,
                                             platform::Date dayStart, int offset, int minute) {
  const auto base = calendar.adding(platform::Calendar::Unit::day, offset, dayStart);
  const auto day = base ? calendar.day(*base) : std::nullopt;
  if (!day) return std::nullopt;
  return calendar.dateOrNextExisting(
      {day->year, day->month, day->day, minute / 60, minute % 60, 0});
}

platform::Date nextClockTime(platform::Date after, const std::vector<int>& minutes,
                             const platform::Calendar& calendar) {
  constexpr double kDay = 86400;
  std::optional<platform::Date> best;
  const auto dayStart = calendar.startOfDay(after);
  if (dayStart) {
    for (const int minute : minutes) {
      for (const int offset : {0, 1}) {
        const auto candidate = clockTimeOnDay(calendar, *dayStart, offset, minute);
        if (candidate && *candidate > after && (!best || *candidate < *best)) best = candidate;
      }
    }
  }
  return best.value_or(after.adding(kDay));
}

void to_json(platform::json::Json& out, const SurfaceMarks& value) {
  out = platform::json::Json::object();
  platform::json::write(out, "started", value.started);
  platform::json::write(out, "powerGranted", value.powerGranted);
}

void from_json(const platform::json::Json& in, SurfaceMarks& value) {
  platform::json::requireObject(in, "surface marks");
  value.started = platform::json::readOptional<bool>(in, "started").value_or(false);
  value.powerGranted = platform::json::readOptional<bool>(in, "powerGranted").value_or(false);
}

}  // namespace MarvaneCore
