#include "agent/services/rest/time_of_day.hpp"

namespace MarvaneRest {

std::optional<platform::Date> nextTimeOfDay(int minute, platform::Date after,
                                            const platform::Calendar& calendar) {
  if (minute < 0 || minute > 1439) return std::nullopt;
  const auto day = calendar.day(after);
  if (!day) return std::nullopt;
  // Today's time may have passed, tomorrow's is always ahead unless the day is shorter than the
  // skip; the day after is the last that can hold the answer.
  for (int ahead = 0; ahead < 3; ++ahead) {
    const platform::Calendar::Components wanted{day->year,   day->month,  day->day + ahead,
                                                minute / 60, minute % 60, 0};
    const auto found = calendar.dateOrNextExisting(wanted);
    if (found && *found > after) return found;
  }
  return std::nullopt;
}

std::optional<platform::Date> nextMidnight(platform::Date date,
                                           const platform::Calendar& calendar) {
  if (auto next = calendar.startOfNextDay(date)) return next;
  if (auto start = calendar.startOfDay(date)) return start->adding(86400);
  return std::nullopt;
}

}  // namespace MarvaneRest
