#pragma once

// When an app with a daily limit gets its one heads-up of the day, ten minutes before the limit
// runs out, and the words of the heads-ups for apps and for sites. The heads-up never names the
// app or the site.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"
#include "agent/services/rest/usage_ledger.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneRest::LimitWarning {

inline constexpr std::int64_t leadMinutes = 10;
// Limits shorter than this get no heads-up.
inline constexpr std::int64_t shortestWarnedMinutes = 16;

inline constexpr MarvaneCore::Phrase kTitle{
    "%lld minutes left", "The heads-up before a daily limit; never names the app."};
inline constexpr MarvaneCore::Phrase kAppBody{
    "An app you limited rests after that, until midnight.",
    "The heads-up before a daily limit; never names the app."};
inline constexpr MarvaneCore::Phrase kSiteBody{
    "A site you limited rests after that, in every browser, until midnight.",
    "The heads-up before a website's daily limit runs out; never names the site. Mac."};

// Due for the first exact limit rule of the app with at least 16 minutes, when more than 0 and
// at most 600 seconds are left today and the app is not yet among the warned.
bool isDue(std::string_view bundleID, const MacPolicy::PolicyDocument& policy,
           const UsageLedger& usage, const std::set<std::string>& warned, platform::Date now,
           const platform::Calendar& calendar);

// The usage ledger's key of the local day.
std::string dayKey(platform::Date date, const platform::Calendar& calendar);

std::string title(const MarvaneCore::StringTable& bundle);
std::string appBody(const MarvaneCore::StringTable& bundle);
std::string siteBody(const MarvaneCore::StringTable& bundle);

}  // namespace MarvaneRest::LimitWarning
