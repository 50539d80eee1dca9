#pragma once

// The next moment a wall time comes round, as schedules need it: a time skipped by a change to
// daylight-saving time gives the first instant after the skip, a repeated time only its first
// occurrence.

#include <optional>

#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneRest {

// The earliest date strictly after `after` at the wall time of `minute` (minutes after local
// midnight, 0 to 1439) with second 0; none for another minute or a date the calendar cannot
// place.
std::optional<platform::Date> nextTimeOfDay(int minute, platform::Date after,
                                            const platform::Calendar& calendar);

// The first instant of the local day after the date's, else the start of its day plus 86,400
// seconds, else none.
std::optional<platform::Date> nextMidnight(platform::Date date, const platform::Calendar& calendar);

}  // namespace MarvaneRest
