#pragma once

// The day's budgets of the limited sites: which sites rest until the next
// local midnight, and when a heads-up warning is due.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "lib/browsers/sites_today.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"

namespace MacBrowsers::SiteBudget {

// Seconds before the end of an allowance at which the user is warned.
inline constexpr std::int64_t warnBefore = 600;
// Allowances of this many seconds or fewer never warn.
inline constexpr std::int64_t shortestWarned = 900;

// Seconds used today on a host (the ledger's, any fraction).
using UsedSeconds = std::function<double(const std::string& host)>;
// Today's seconds on a host per browser name.
using SecondsByBrowser =
    std::function<std::map<std::string, std::int64_t>(const std::string& host)>;

// One site per limited host, in the policy's order, each host once (its
// rule found as SiteUsage::limitRule finds it). A site rests until the next
// local midnight once its used seconds reach its allowance; an allowance of
// no minutes rests from the start of the day.
SitesToday today(const MacPolicy::PolicyDocument& policy, platform::Date now,
                 const platform::Calendar& calendar, const UsedSeconds& used,
                 const SecondsByBrowser& byBrowser);

// Whether to warn: the site is not among the warned ledger keys, its
// allowance is above 900 s and 1 to 600 s of it are left.
bool warningDue(const SitesToday::Site& site, const std::set<std::string>& warned);

}  // namespace MacBrowsers::SiteBudget
