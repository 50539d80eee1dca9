#pragma once

// App rules, and wall times in Berlin for the rules' tests, including the days daylight-saving time
// starts (29 March 2026, 02:00 jumps to 03:00) and ends (25 October 2026, 03:00 falls back to
// 02:00).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/policy/policy_document.hpp"
#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneRest::testing {

inline const platform::Calendar& berlin() {
  static const platform::Calendar calendar("Europe/Berlin");
  return calendar;
}

inline platform::Date at(int year, int month, int day, int hour = 0, int minute = 0,
                         int second = 0) {
  return *berlin().date({year, month, day, hour, minute, second});
}

// An app rule without a team.
inline MacPolicy::PolicyDocument::AppRule appRule(
    std::string id, MacPolicy::PolicyDocument::AppRule::Kind kind,
    std::optional<std::int64_t> limit = std::nullopt,
    std::vector<MacPolicy::DailyWindow> windows = {}) {
  return MacPolicy::PolicyDocument::AppRule(std::move(id), std::nullopt, kind, limit,
                                            std::move(windows));
}

}  // namespace MarvaneRest::testing
