#include "lib/browsers/site_budget.hpp"

#include <cmath>
#include <limits>

#include "lib/browsers/local_day.hpp"
#include "lib/browsers/site_usage.hpp"
#include "lib/browsers/whole_milliseconds.hpp"

namespace MacBrowsers::SiteBudget {

namespace {

using MacPolicy::PolicyDocument;
using Limits = std::numeric_limits<std::int64_t>;

std::int64_t allowanceSeconds(const std::optional<std::int64_t>& limitMinutes) {
  if (!limitMinutes || *limitMinutes < 1) return 0;
  if (*limitMinutes > Limits::max() / 60) return Limits::max();
  return *limitMinutes * 60;
}

// Rounded down to whole seconds; a count beyond the 64-bit range is clamped
// to it and one that is not a number counts as none used.
std::int64_t wholeSeconds(double seconds) {
  if (std::isnan(seconds)) return 0;
  const double whole = std::floor(seconds);
  constexpr double kBound = 9223372036854775808.0;
  if (whole >= kBound) return Limits::max();
  if (whole < -kBound) return Limits::min();
  return static_cast<std::int64_t>(whole);
}

std::optional<std::map<std::string, std::int64_t>> usedByBrowser(
    std::map<std::string, std::int64_t> seconds) {
  std::erase_if(seconds, [](const auto& entry) { return entry.second <= 0; });
  if (seconds.empty()) return std::nullopt;
  return seconds;
}

}  // namespace

SitesToday today(const PolicyDocument& policy, platform::Date now,
                 const platform::Calendar& calendar, const UsedSeconds& used,
                 const SecondsByBrowser& byBrowser) {
  const auto next = calendar.startOfNextDay(now).value_or(now.adding(86400));
  const std::int64_t restEnd = roundedMilliseconds(next);

  SitesToday out{LocalDay::key(now, calendar), {}};
  std::set<std::string> seen;
  for (const auto& candidate : policy.sites) {
    if (candidate.kind != PolicyDocument::AppRule::Kind::limit) continue;
    // The rule in force for the host is the policy's own lookup, the one
    // usage records are counted by, so budgets and counts always agree: a
    // later limit rule never overrides an earlier rule of the same host.
    const auto rule = policy.siteRule(candidate.host);
    if (!rule || rule->kind != PolicyDocument::AppRule::Kind::limit) continue;
    if (!seen.insert(rule->host).second) continue;

    SitesToday::Site site;
    site.host = rule->host;
    site.limitSeconds = allowanceSeconds(rule->limitMinutes);
    site.usedSeconds = wholeSeconds(used(rule->host));
    site.browsers = usedByBrowser(byBrowser(rule->host));
    if (site.usedSeconds >= site.limitSeconds) site.restsUntil = restEnd;
    out.sites.push_back(std::move(site));
  }
  return out;
}

bool warningDue(const SitesToday::Site& site, const std::set<std::string>& warned) {
  if (warned.contains(SiteUsage::ledgerKey(site.host))) return false;
  if (site.limitSeconds <= shortestWarned) return false;
  const std::int64_t left = site.leftSeconds();
  return left >= 1 && left <= warnBefore;
}

}  // namespace MacBrowsers::SiteBudget
