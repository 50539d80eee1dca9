#pragma once

// Checks of one app rule, and the times that schedules follow: which date counts as now, and
// the next moment any schedule, the sleep window, the midnight reset of limits or the end of
// SOS can change what is allowed. Pure.

#include <cstdint>
#include <optional>
#include <vector>

#include "lib/policy/policy_document.hpp"
#include "lib/policy/trusted_now.hpp"
#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneRest {

namespace ScheduleRules {

inline constexpr std::int64_t minLimitMinutes = 5;
inline constexpr std::int64_t maxLimitMinutes = 1439;

enum class Problem {
  noWindows,        // a schedule rule without windows never takes effect
  limitOutOfRange,  // a limit rule without minutes, or outside 5...1439
  sameAsAlways,     // a schedule that closes the app all day
  neverRested,      // the app never rests, whatever the rule
};

// At most two problems, in the order above's checks run: neverRested first, then the kind's.
std::vector<Problem> problems(const MacPolicy::PolicyDocument::AppRule& rule);

}  // namespace ScheduleRules

namespace ScheduleClock {

// The wall clock unless the reading is trusted: a provisional reading never drives schedules.
platform::Date now(const std::optional<MacPolicy::TrustedNow>& trusted, platform::Date wallClock);

// The earliest date after `date` at which a schedule-driven change can happen, or none.
std::optional<platform::Date> nextChange(const MacPolicy::PolicyDocument& policy,
                                         platform::Date date, const platform::Calendar& calendar);

}  // namespace ScheduleClock

}  // namespace MarvaneRest
