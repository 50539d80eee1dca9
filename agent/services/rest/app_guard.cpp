/*
 * Judges an app against the policy and gives either a reason to rest or nothing. The functions
 * keep no state between calls; the sets of identifiers are built once and then only read. Finding
 * the governing rule is shared by the decision, the usage key and the seconds left, so the three
 * agree on which rule counts. Time has to be recorded under the usage key, because a limit is
 * looked up under the governing rule's identifier. Windows are tested by minute of the day, while
 * the end of a rest is a full date.
 */
#include "agent/services/rest/app_guard.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "agent/services/rest/time_of_day.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneRest::AppGuard {

namespace {

using MacPolicy::PolicyDocument;
using Kind = PolicyDocument::AppRule::Kind;

// The comparison is strict, so SOS is already over at the very moment sosUntil names; without a
// date it does not run.
bool sosRuns(const PolicyDocument& policy, platform::Date now) {
  return policy.sosUntil && *policy.sosUntil > now;
}

bool sleepRuns(const PolicyDocument& policy, int minute) {
  return policy.sleep.on && policy.sleep.window.minutes().contains(minute);
}

bool contains(const std::vector<std::string>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// Both sides are folded, so a change of letter case alone does not make an app new.
bool isKnown(const PolicyDocument& policy, std::string_view bundleID) {
  const auto folded = platform::text::lowercased(bundleID);
  return std::any_of(policy.knownApps.begin(), policy.knownApps.end(), [&](const auto& known) {
    return platform::text::lowercased(known) == folded;
  });
}

std::optional<RestReason> ruleReason(const PolicyDocument::AppRule& rule, int minute,
                                     const UsageLedger& usage, platform::Date now,
                                     const platform::Calendar& calendar) {
  switch (rule.kind) {
    // Carries no date, because nothing in such a rule brings the rest to an end.
    case Kind::always:
      return RestReason{RestReason::Kind::always};
    case Kind::limit: {
      // Minutes become seconds to match the ledger: a limit of 30 gives 1800, and exactly 1800
      // recorded seconds already use it up. A rule without minutes counts as 0. With no record for
      // today, the app rests only if the allowance is 0 or less.
      const double allowance = static_cast<double>(rule.limitMinutes.value_or(0)) * 60;
      const auto used = usage.recorded(rule.bundleID, UsageLedger::dayKey(now, calendar));
      const bool spent = used ? *used >= allowance : allowance <= 0;
      if (!spent) return std::nullopt;
      return RestReason{RestReason::Kind::limitReached, nextMidnight(now, calendar)};
    }
    case Kind::allowedAt: {
      // One window holding the minute lets the app run, and the starts gathered so far are
      // dropped. Of windows 9:00 to 10:00 and 15:00 to 16:00 neither holds 12:00, so the nearer
      // start, 15:00, ends the rest. A rule with no windows gives a reason without a date.
      std::vector<platform::Date> starts;
      for (const auto& window : rule.windows) {
        if (window.minutes().contains(minute)) return std::nullopt;
        if (auto start = nextTimeOfDay(static_cast<int>(window.from()), now, calendar))
          starts.push_back(*start);
      }
      return RestReason{RestReason::Kind::outsideAllowedTime, earliest(starts)};
    }
    case Kind::blockedAt:
      // The first window in the list that holds the minute sets the end of the rest; later ones
      // are not looked at.
      for (const auto& window : rule.windows) {
        if (!window.minutes().contains(minute)) continue;
        return RestReason{RestReason::Kind::blockedTime,
                          nextTimeOfDay(static_cast<int>(window.to()), now, calendar)};
      }
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

const std::set<std::string, std::less<>>& alwaysOpen() {
  // The transparent comparator lets a string_view be looked up without building a string first.
  static const std::set<std::string, std::less<>> ids = {
      "in.corvella.marvane",
      "in.corvella.marvane.mac",
      "in.corvella.marvane.mac.agent",
      "com.apple.finder",
      "com.apple.loginwindow",
      "com.apple.systempreferences",
      "com.apple.SystemSettings",
      "com.apple.SecurityAgent",
      "com.apple.coreservices.uiagent",
      "com.apple.UserNotificationCenter",
      "com.apple.installer",
      "com.apple.dock",
      "com.apple.systemuiserver",
      "com.apple.controlcenter",
      "com.apple.notificationcenterui",
      "com.apple.Spotlight",
      "com.apple.ScreenSaver.Engine",
      "com.apple.VoiceOver",
      "com.apple.AssistiveControl",
      "com.apple.AccessibilityVisualsAgent",
      "com.apple.universalaccessAuthWarn",
      "com.apple.CharacterPaletteIM",
      "com.apple.PressAndHold",
  };
  return ids;
}

const std::set<std::string, std::less<>>& sosApps() {
  static const std::set<std::string, std::less<>> ids = {
      "com.apple.mobilephone", "com.apple.FaceTime", "com.apple.MobileSMS"};
  return ids;
}

bool isAlwaysOpen(std::string_view bundleID) {
  if (alwaysOpen().contains(bundleID)) return true;
  // The prefixes end in a dot, so com.apple.speech.x matches and com.apple.speechx does not.
  return std::any_of(alwaysOpenPrefixes.begin(), alwaysOpenPrefixes.end(),
                     [&](std::string_view prefix) { return bundleID.starts_with(prefix); });
}

bool isExempt(const AppSubject& app) {
  return app.identity == Identity::verified && isAlwaysOpen(app.bundleID);
}

bool isApple(std::string_view bundleID) { return bundleID.starts_with(applePrefix); }

std::optional<RestReason> reason(const AppSubject& app, const PolicyDocument& policy,
                                 const UsageLedger& usage, platform::Date now,
                                 const platform::Calendar& calendar) {
  if (isExempt(app)) return std::nullopt;
  const int minute = minuteOfDay(now, calendar);
  // The order of the checks decides which reason is given when several apply: SOS, then sleep,
  // then new apps, then the app's own rule.
  if (sosRuns(policy, now) && !sosAllows(app.bundleID, app.path))
    return RestReason{RestReason::Kind::sos, policy.sosUntil};
  if (sleepRuns(policy, minute) && !contains(policy.sleep.allowApps, app.bundleID)) {
    return RestReason{RestReason::Kind::sleep,
                      nextTimeOfDay(static_cast<int>(policy.sleep.window.to()), now, calendar)};
  }
  // Only a verified system app is spared as one of the system's own.
  const bool systemApp = app.identity == Identity::verified && isApple(app.bundleID);
  // A verified system app skips this check but still meets its own rule below.
  if (policy.workarounds.newApps && !systemApp && !isKnown(policy, app.bundleID))
    return RestReason{RestReason::Kind::newApp};
  const auto* governing = rule(app.bundleID, policy);
  if (!governing) return std::nullopt;
  return ruleReason(*governing, minute, usage, now, calendar);
}

bool letsThrough(const AppSubject& app, const PolicyDocument& policy, platform::Date now,
                 const platform::Calendar& calendar) {
  // While SOS runs its answer is final and sleep is not asked. False with neither running means
  // that no period lets the app through, not that the app must rest.
  if (sosRuns(policy, now)) return sosAllows(app.bundleID, app.path);
  if (sleepRuns(policy, minuteOfDay(now, calendar)))
    return contains(policy.sleep.allowApps, app.bundleID);
  return false;
}

bool sosAllows(std::string_view bundleID, const std::optional<std::string>& path) {
  if (!sosApps().contains(bundleID) || !path) return false;
  std::error_code error;
  // Links resolved and "." and ".." taken out, so a link or a climb out of the system's folder
  // is judged by where it really leads.
  const auto resolved = std::filesystem::weakly_canonical(std::filesystem::path(*path), error);
  // If the path cannot be resolved, it is tidied as text alone: /System/Applications/../Notes.app
  // becomes /System/Notes.app and fails the test below.
  const auto text = (error ? std::filesystem::path(*path).lexically_normal() : resolved).string();
  return text.starts_with(systemFolder);
}

// The result points into policy.apps, so it is good only while that policy lives and its list is
// unchanged.
const PolicyDocument::AppRule* rule(std::string_view bundleID, const PolicyDocument& policy) {
  for (const auto& candidate : policy.apps)
    if (candidate.bundleID == bundleID) return &candidate;
  const PolicyDocument::AppRule* best = nullptr;
  for (const auto& candidate : policy.apps) {
    const auto& parent = candidate.bundleID;
    // For com.example.mail.helper the parents com.example and com.example.mail both fit, and the
    // longer wins; com.example.ma fails because no dot follows it. The size test comes first to
    // keep the index in range.
    if (bundleID.size() <= parent.size() || !bundleID.starts_with(parent) ||
        bundleID[parent.size()] != '.')
      continue;
    if (!best ||
        platform::text::characterCount(parent) > platform::text::characterCount(best->bundleID))
      best = &candidate;
  }
  return best;
}

// Time spent in com.example.mail.helper goes to a rule for com.example.mail, the same key
// ruleReason reads.
std::string usageKey(std::string_view bundleID, const PolicyDocument& policy) {
  const auto* governing = rule(bundleID, policy);
  return governing ? governing->bundleID : std::string(bundleID);
}

std::optional<double> secondsLeft(std::string_view bundleID, const PolicyDocument& policy,
                                  const UsageLedger& usage, platform::Date now,
                                  const platform::Calendar& calendar) {
  const auto* governing = rule(bundleID, policy);
  // A limit rule without minutes gives nothing here, though ruleReason takes it as an allowance of
  // 0, so an empty result does not mean the app may run.
  if (!governing || governing->kind != Kind::limit || !governing->limitMinutes) return std::nullopt;
  const double allowance = static_cast<double>(*governing->limitMinutes) * 60;
  const auto used = usage.recorded(governing->bundleID, UsageLedger::dayKey(now, calendar));
  // With 1800 seconds allowed, 1700 recorded leave 100 and 2000 recorded leave 0; no record leaves
  // all 1800.
  return std::max(0.0, allowance - used.value_or(0));
}

int minuteOfDay(platform::Date date, const platform::Calendar& calendar) {
  return calendar.minuteOfDay(date).value_or(0);
}

std::optional<platform::Date> earliest(const std::vector<platform::Date>& dates) {
  std::optional<platform::Date> kept;
  for (const auto date : dates)
    if (!kept || date < *kept) kept = date;
  return kept;
}

}  // namespace MarvaneRest::AppGuard
