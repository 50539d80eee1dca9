#pragma once

// What the widget faces and live surfaces know about the user's protection
// and streak, the sleep-window test, the next moment a local clock shows one
// of a list of minutes, and the two marks the application shares with its
// surfaces.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneCore {

struct WidgetFacts {
  struct Ended {
    platform::Date start;
    platform::Date end;
    // Whole days of the streak, 0 when it ended before a day passed.
    std::int64_t days() const;
    bool operator==(const Ended&) const = default;
  };

  bool started = false;
  bool protectionOn = false;
  bool powerGranted = false;
  std::optional<platform::Date> streakStart;
  std::optional<platform::Date> lockUntil;
  bool sleepOn = false;
  int sleepFrom = 1380;  // minutes after local midnight
  int sleepTo = 360;
  std::vector<Ended> pastStreaks;

  // Nothing started, sleep window 23:00 to 06:00, switched off.
  static const WidgetFacts empty;

  // Whether the local clock time lies in the sleep window (sleepOn is not
  // looked at). A window whose end is before its start runs across midnight;
  // equal ends give an empty window.
  bool inSleepWindow(platform::Date at, const platform::Calendar& calendar) const;

  bool operator==(const WidgetFacts&) const = default;
};

// The earliest moment strictly after `after` at which the calendar's local
// clock shows one of the minutes of the day (today's or tomorrow's); a
// minute skipped by a change to daylight-saving time counts at the first
// instant after the skip. `after` plus a day when there is none.
platform::Date nextClockTime(platform::Date after, const std::vector<int>& minutes,
                             const platform::Calendar& calendar);

// The moment the local clock reads the minute of the day on the day
// `offset` days after the day that starts at `dayStart`: a skipped clock
// time gives the first instant after the skip, a repeated one its first
// occurrence. None when the calendar cannot form it.
std::optional<platform::Date> clockTimeOnDay(const platform::Calendar& calendar,
                                             platform::Date dayStart, int offset, int minute);

struct SurfaceMarks {
  bool started = false;
  bool powerGranted = false;
  bool operator==(const SurfaceMarks&) const = default;
};

// Both keys always written; a missing key or null reads as false, any other
// non-Boolean value fails.
void to_json(platform::json::Json& out, const SurfaceMarks& value);
void from_json(const platform::json::Json& in, SurfaceMarks& value);

}  // namespace MarvaneCore
