#pragma once

// Days in Berlin around the changes of daylight-saving time in 2025, for
// tests of local days, budgets and usage.

#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"

namespace MacBrowsers::testing {

inline const platform::Calendar kBerlin("Europe/Berlin");

// Local midnights.
inline constexpr double k7March = 1741302000;
inline constexpr double k8March = 1741388400;
inline constexpr double kSpringDay = 1743289200;  // 30 March: 23 hours long
inline constexpr double kSpringNext = 1743372000;
inline constexpr double kAutumnDay = 1761429600;  // 26 October: 25 hours long
inline constexpr double kAutumnNext = 1761519600;

// 31 March, 00:30: half an hour after the 23-hour day.
inline constexpr platform::Date kAfterSpringDay{kSpringNext + 1800};

}  // namespace MacBrowsers::testing
