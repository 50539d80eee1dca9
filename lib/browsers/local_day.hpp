#pragma once

// Local calendar days as keys ("2025-03-07") that tie usage records and
// budgets to the user's day, in the calendar's time zone.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"

namespace MacBrowsers::LocalDay {

// Year, month and day of the date on the calendar as "%04d-%02d-%02d"; a
// date the calendar cannot place gives "0000-00-00".
std::string key(platform::Date date, const platform::Calendar& calendar);

// Whether the key is today's, or yesterday's by calendar days (not 86,400
// seconds). Exact text comparison.
bool isTodayOrYesterday(std::string_view key, platform::Date now,
                        const platform::Calendar& calendar);

// The first instant of the key's day: the key split at "-", pieces that are
// not decimal integers skipped ("2025-x-03-07" is 7 March 2025); none unless
// exactly three integers remain.
std::optional<platform::Date> start(std::string_view key, const platform::Calendar& calendar);

}  // namespace MacBrowsers::LocalDay
