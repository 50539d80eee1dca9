#pragma once

// The rules that decide whether an application may be used right now, and if not, why and
// until when. Pure: the policy, the usage ledger, the time and the calendar are passed in.
//
//   auto reason = AppGuard::reason({.bundleID = id, .path = path, .identity = trust},
//                                  policy, usage, now, calendar);
//   if (reason) { /* hide the app and cover it */ }
//
// Exemptions go by proven identity only. An identifier is what a program, or whoever started
// it, says it is; only a verified one (a sealed bundle of ours, or a system entry kept by root)
// may keep an app from ever resting or pass it as one of the system's own.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "agent/services/rest/rest_reason.hpp"
#include "agent/services/rest/usage_ledger.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneRest {

// How far the identifier of an app can be believed.
enum class Identity : bool {
  claimed,   // named by itself: a window class, a unit, a user's desktop entry
  verified,  // proven by our team's seal or by root's own system entry
};

// The app the rules are asked about.
struct AppSubject {
  std::string bundleID;
  std::optional<std::string> path = std::nullopt;  // where the app's bundle lies
  Identity identity = Identity::claimed;
};

namespace AppGuard {

// Identifiers that never rest (exact, case-sensitive), once verified.
const std::set<std::string, std::less<>>& alwaysOpen();
// Prefixes of identifiers that never rest, tested in this order.
inline constexpr std::array<std::string_view, 3> alwaysOpenPrefixes = {
    "com.apple.inputmethod.", "com.apple.accessibility.", "com.apple.speech."};
// The apps that stay usable during SOS, when they are the system's own copies.
const std::set<std::string, std::less<>>& sosApps();
inline constexpr std::string_view applePrefix = "com.apple.";
inline constexpr std::string_view systemFolder = "/System/Applications/";

// Whether the identifier is on the always-open list or under one of its prefixes.
bool isAlwaysOpen(std::string_view bundleID);
// Whether the app never rests: always open, and its identity verified.
bool isExempt(const AppSubject& app);
// Whether the identifier begins with "com.apple.".
bool isApple(std::string_view bundleID);

// The decision: why the app rests now, or nothing when it may run.
std::optional<RestReason> reason(const AppSubject& app, const MacPolicy::PolicyDocument& policy,
                                 const UsageLedger& usage, platform::Date now,
                                 const platform::Calendar& calendar);
// Whether a running SOS or sleep period explicitly lets the app through.
bool letsThrough(const AppSubject& app, const MacPolicy::PolicyDocument& policy, platform::Date now,
                 const platform::Calendar& calendar);
// Whether the app is a genuine SOS app: on the list, and its bundle (links resolved) lies in
// the system's own applications folder.
bool sosAllows(std::string_view bundleID, const std::optional<std::string>& path);
// The app rule that governs an identifier: the first exact match, else the longest parent
// whose identifier and a "." begin it (the first of equally long ones).
const MacPolicy::PolicyDocument::AppRule* rule(std::string_view bundleID,
                                               const MacPolicy::PolicyDocument& policy);
// The key the app's time is counted under: the governing rule's identifier, else its own.
std::string usageKey(std::string_view bundleID, const MacPolicy::PolicyDocument& policy);
// Seconds left today under a governing limit rule with minutes, never below 0.
std::optional<double> secondsLeft(std::string_view bundleID,
                                  const MacPolicy::PolicyDocument& policy, const UsageLedger& usage,
                                  platform::Date now, const platform::Calendar& calendar);
// Hour times 60 plus minute; a component the calendar cannot give counts as 0.
int minuteOfDay(platform::Date date, const platform::Calendar& calendar);
// The earliest date; the first of equal ones; none for an empty list.
std::optional<platform::Date> earliest(const std::vector<platform::Date>& dates);

}  // namespace AppGuard

}  // namespace MarvaneRest
