#include "agent/services/rest/limit_warning.hpp"

#include <algorithm>

namespace MarvaneRest::LimitWarning {

bool isDue(std::string_view bundleID, const MacPolicy::PolicyDocument& policy,
           const UsageLedger& usage, const std::set<std::string>& warned, platform::Date now,
           const platform::Calendar& calendar) {
  if (warned.contains(std::string(bundleID))) return false;
  const auto rule = std::find_if(policy.apps.begin(), policy.apps.end(), [&](const auto& r) {
    return r.bundleID == bundleID && r.kind == MacPolicy::PolicyDocument::AppRule::Kind::limit;
  });
  if (rule == policy.apps.end()) return false;
  if (!rule->limitMinutes || *rule->limitMinutes < shortestWarnedMinutes) return false;
  const double used = usage.recorded(bundleID, dayKey(now, calendar)).value_or(0);
  const double remaining = static_cast<double>(*rule->limitMinutes) * 60 - used;
  return remaining > 0 && remaining <= static_cast<double>(leadMinutes * 60);
}

std::string dayKey(platform::Date date, const platform::Calendar& calendar) {
  return UsageLedger::dayKey(date, calendar);
}

std::string title(const MarvaneCore::StringTable& bundle) {
  return MarvaneCore::formatLocalized(localized(kTitle, bundle), {std::to_string(leadMinutes)});
}

std::string appBody(const MarvaneCore::StringTable& bundle) { return localized(kAppBody, bundle); }

std::string siteBody(const MarvaneCore::StringTable& bundle) {
  return localized(kSiteBody, bundle);
}

}  // namespace MarvaneRest::LimitWarning
