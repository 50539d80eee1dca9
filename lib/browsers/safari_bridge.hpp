#pragma once

// The value layer between the Safari web extension and its handler: what a
// message changes in the SafariStatus, the one reply every message gets,
// and the usage record a usage message makes. Callers pass the time, the
// calendar, the policy and the day's totals; nothing here touches a file.
//
//   const bool adultCatch = SafariBridge::record(message, profile, extensionID, status, now);
//   auto usage = SafariBridge::usage(message, profile, policy, now, calendar);
//   platform::json::Json reply = SafariBridge::reply(policy, today);
//
// A message is the JSON object the extension sent. Every key is optional and
// a value of another JSON type than the one expected counts as absent; a
// truth value is never read as a number, nor a number as a truth value.
// Anything but an object reads as the empty message.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lib/browsers/safari_status.hpp"
#include "lib/browsers/site_usage.hpp"
#include "lib/browsers/sites_today.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/text/calendar.hpp"

namespace MacBrowsers {

// The product's own web domains, always on the reply's allow list: a
// deployment setting, the defaults being the shipped values.
struct SafariOwnSites {
  std::vector<std::string> domains{"corvella.in", "marvane.corvella.in"};
};

namespace SafariBridge {

// The "v" of every reply.
inline constexpr std::int64_t version = 1;
// The catch reason of the user's test block.
inline constexpr std::string_view testReason = "test";
// The browser name of Safari's usage records.
inline constexpr std::string_view browserName = "safari";

// Catch reasons that count as adult catches.
const std::set<std::string, std::less<>>& adultReasons();

// One usage message as read.
struct UsageRequest {
  std::optional<std::string> day{};
  std::optional<std::string> host{};
  std::optional<std::int64_t> seconds{};
  bool operator==(const UsageRequest&) const = default;
};

// The "today" part of a reply: the day's budgets without their per-browser
// part. JSON {"day", "sites"}.
struct TodayAnswer {
  std::string day{};
  std::vector<SitesToday::Site> sites{};
  bool operator==(const TodayAnswer&) const = default;
};
void to_json(platform::json::Json& out, const TodayAnswer& answer);

// Records the message into the status: when it was seen, by which handler
// (its first 80 characters) and profile (its first 64), beats and their tab
// counts, site and private-window access, pages, trouble words, and catches
// (a repeated catch id counts once). True exactly when the message added an
// adult catch.
bool record(const platform::json::Json& message, const std::optional<std::string>& profile,
            const std::optional<std::string>& extensionID, SafariStatus& status,
            platform::Date now);

// The answer to every message: the policy's switches and lists ("on" true
// and empty lists without a policy; the own sites always allowed), its
// video, YouTube and site rules when there is a policy, and today's budgets
// when there are any.
platform::json::Json reply(const MacPolicy::PolicyDocument* policy, const SitesToday* today,
                           const SafariOwnSites& ownSites = {});

// The usage request of a "usage" message whose "v" is an integer above 0.
std::optional<UsageRequest> usageRequest(const platform::json::Json& message);

// The usage record a request makes: browser "safari", the profile
// lower-cased when it is 1 to 40 of a-z, 0-9 and "-" ("default" otherwise),
// the limit rule's host, seq 0; none unless SiteUsage::make admits it.
std::optional<SiteUsage> usage(const UsageRequest& request,
                               const std::optional<std::string>& profile,
                               const MacPolicy::PolicyDocument* policy, platform::Date now,
                               const platform::Calendar& calendar);
// The same for a message; none when it is no usage message.
std::optional<SiteUsage> usage(const platform::json::Json& message,
                               const std::optional<std::string>& profile,
                               const MacPolicy::PolicyDocument* policy, platform::Date now,
                               const platform::Calendar& calendar);

}  // namespace SafariBridge

}  // namespace MacBrowsers
