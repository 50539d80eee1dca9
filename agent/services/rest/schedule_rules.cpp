#include "agent/services/rest/schedule_rules.hpp"

#include <set>

#include "agent/services/rest/app_guard.hpp"
#include "agent/services/rest/time_of_day.hpp"

namespace MarvaneRest {

namespace {
using MacPolicy::PolicyDocument;
using Kind = PolicyDocument::AppRule::Kind;
}  // namespace

std::vector<ScheduleRules::Problem> ScheduleRules::problems(const PolicyDocument::AppRule& rule) {
  std::vector<Problem> found;
  if (AppGuard::isAlwaysOpen(rule.bundleID)) found.push_back(Problem::neverRested);
  switch (rule.kind) {
    case Kind::always:
      break;
    case Kind::limit:
      if (!rule.limitMinutes || *rule.limitMinutes < minLimitMinutes ||
          *rule.limitMinutes > maxLimitMinutes)
        found.push_back(Problem::limitOutOfRange);
      break;
    case Kind::allowedAt:
    case Kind::blockedAt:
      if (rule.windows.empty()) {
        found.push_back(Problem::noWindows);
        break;
      }
      if (const auto closed = rule.closedMinutes(); closed && closed->size() == 1440)
        found.push_back(Problem::sameAsAlways);
      break;
  }
  return found;
}

platform::Date ScheduleClock::now(const std::optional<MacPolicy::TrustedNow>& trusted,
                                  platform::Date wallClock) {
  if (!trusted || !trusted->isTrusted()) return wallClock;
  return trusted->date();
}

std::optional<platform::Date> ScheduleClock::nextChange(const PolicyDocument& policy,
                                                        platform::Date date,
                                                        const platform::Calendar& calendar) {
  std::vector<platform::Date> candidates;
  if (policy.sosUntil && *policy.sosUntil > date) candidates.push_back(*policy.sosUntil);
  std::set<std::int64_t> marks;
  const auto addWindow = [&](const MacPolicy::DailyWindow& window) {
    if (window.from() == window.to()) return;
    marks.insert(window.from());
    marks.insert(window.to());
  };
  if (policy.sleep.on) addWindow(policy.sleep.window);
  bool anyLimit = false;
  for (const auto& rule : policy.apps) {
    if (rule.kind == Kind::allowedAt || rule.kind == Kind::blockedAt)
      for (const auto& window : rule.windows) addWindow(window);
    anyLimit = anyLimit || rule.kind == Kind::limit;
  }
  if (anyLimit) marks.insert(0);
  for (const auto mark : marks)
    if (auto next = nextTimeOfDay(static_cast<int>(mark), date, calendar))
      candidates.push_back(*next);
  return AppGuard::earliest(candidates);
}

}  // namespace MarvaneRest
