/*
 * Puts the rules that decide whether an app must rest, and until when, through fixed cases. Each
 * test builds a policy by hand, describes one app as an AppSubject and sends both through ask with
 * a Berlin wall time and, for limits, a ledger of seconds used. The guard is called without an
 * object, so an answer follows from its arguments alone and the order of calls does not matter. An
 * empty answer means the app may run; otherwise the reason holds a kind and, if the rest has a
 * known end, that instant.
 */
#include "agent/services/rest/app_guard.hpp"

#include <gtest/gtest.h>

#include "agent/services/rest/tests/berlin.hpp"

namespace MarvaneRest {
namespace {

using MacPolicy::DailyWindow;
using MacPolicy::PolicyDocument;
using testing::appRule;
using testing::at;
using testing::berlin;
using Kind = PolicyDocument::AppRule::Kind;
using Why = RestReason::Kind;

// With the defaults an app has no path and only claims its identity, so a test that expects an
// exemption or a system copy has to ask for it.
AppSubject app(std::string id, std::optional<std::string> path = std::nullopt,
               Identity identity = Identity::claimed) {
  return {std::move(id), std::move(path), identity};
}

// Fixes the calendar to Berlin, so every expected end is a Berlin wall time. Left out, the usage
// is an empty ledger: no seconds used by any app.
std::optional<RestReason> ask(const AppSubject& subject, const PolicyDocument& policy,
                              platform::Date now, const UsageLedger& usage = {}) {
  return AppGuard::reason(subject, policy, usage, now, berlin());
}

// The exemptions need a proven identity: a claimed one rests like any app.
TEST(AppGuard, ExemptionsGoByVerifiedIdentityOnly) {
  PolicyDocument policy;
  policy.sosUntil = at(2026, 3, 7, 13);
  // Both rules and the SOS period would rest these apps at noon. A claimed identity is answered
  // with the SOS reason, so SOS is decided before the app's own rule.
  policy.apps = {appRule("com.apple.finder", Kind::always),
                 appRule("com.apple.speech.synthesis", Kind::always)};
  const auto now = at(2026, 3, 7, 12);
  for (const std::string id :
       {"com.apple.finder", "com.apple.speech.synthesis.agent", "in.corvella.marvane.mac.agent"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(ask(app(id, std::nullopt, Identity::verified), policy, now));
    EXPECT_EQ(ask(app(id), policy, now), (RestReason{Why::sos, policy.sosUntil}));
  }
  policy.sosUntil.reset();
  // The known list is empty and TextEdit has no rule of its own, so the new-apps rule is the only
  // ground left for a rest.
  policy.workarounds.newApps = true;
  // Only a verified system app passes the new-apps rule for being the system's own.
  EXPECT_EQ(ask(app("com.apple.TextEdit"), policy, now), RestReason{Why::newApp});
  EXPECT_FALSE(ask(app("com.apple.TextEdit", std::nullopt, Identity::verified), policy, now));
}

TEST(AppGuard, SosLetsOnlyTheSystemsOwnCopiesThrough) {
  PolicyDocument policy;
  policy.sosUntil = at(2026, 3, 7, 12, 30);
  policy.sleep.on = true;
  // Windows count minutes from midnight: 1380 is 23:00 and 360 is 06:00, so this one crosses
  // midnight and leaves the noon checks to SOS.
  policy.sleep.window = DailyWindow(1380, 360);
  const auto noon = at(2026, 3, 7, 12);
  const std::string system = "/System/Applications/Messages.app";
  EXPECT_FALSE(ask(app("com.apple.MobileSMS", system), policy, noon));
  EXPECT_EQ(ask(app("com.apple.MobileSMS", "/Applications/Messages.app"), policy, noon)->kind,
            Why::sos);
  // The path begins like a system one but resolves to /tmp/Messages.app; comparing the unresolved
  // prefix would let it through.
  EXPECT_EQ(
      ask(app("com.apple.MobileSMS", "/System/Applications/../../tmp/Messages.app"), policy, noon)
          ->kind,
      Why::sos);
  // Without a path nothing shows that this is the system's copy, so it rests.
  EXPECT_EQ(ask(app("com.apple.MobileSMS"), policy, noon)->kind, Why::sos);
  EXPECT_EQ(ask(app("org.sample.editor"), policy, noon)->until, policy.sosUntil);
  // The SOS app still rests by the sleep window that runs at night.
  policy.sosUntil = at(2026, 3, 7, 23, 45);
  EXPECT_EQ(ask(app("com.apple.MobileSMS", system), policy, at(2026, 3, 7, 23, 30)),
            (RestReason{Why::sleep, at(2026, 3, 8, 6)}));
}

TEST(AppGuard, SleepWindowEndsAtTheNextEnd) {
  PolicyDocument policy;
  policy.sleep.on = true;
  policy.sleep.window = DailyWindow(1380, 360);
  policy.sleep.allowApps = {"org.sample.alarm"};
  const auto id = app("org.sample.editor");
  EXPECT_EQ(ask(id, policy, at(2026, 3, 7, 23, 30)), (RestReason{Why::sleep, at(2026, 3, 8, 6)}));
  // Before and after midnight the end is the same 06:00, and at 06:00 itself the app is free: the
  // end minute is outside the window.
  EXPECT_EQ(ask(id, policy, at(2026, 3, 8, 5, 59)), (RestReason{Why::sleep, at(2026, 3, 8, 6)}));
  EXPECT_FALSE(ask(id, policy, at(2026, 3, 8, 6)));
  EXPECT_FALSE(ask(app("org.sample.alarm"), policy, at(2026, 3, 7, 23, 30)));
  // The allowed id differs in case, so it does not match and the app rests. 23:00 also shows that
  // the start minute belongs to the window.
  EXPECT_TRUE(ask(app("org.sample.Alarm"), policy, at(2026, 3, 7, 23, 0)));
}

TEST(AppGuard, Limits) {
  PolicyDocument policy;
  // Limits are in minutes: 30 is spent at 1800 seconds. A limit rule without a number rests the
  // app like a limit of 0.
  policy.apps = {appRule("org.sample.game", Kind::limit, 30), appRule("org.zero", Kind::limit, 0),
                 appRule("org.none", Kind::limit)};
  const auto now = at(2026, 3, 7, 15);
  const auto day = UsageLedger::dayKey(now, berlin());
  const auto usage = [&](double seconds, std::string key = "org.sample.game") {
    UsageLedger ledger;
    ledger.add(seconds, key, day, now, berlin());
    return ledger;
  };
  const RestReason spent{Why::limitReached, at(2026, 3, 8)};
  EXPECT_EQ(ask(app("org.sample.game"), policy, now, usage(1800)), spent);
  // Half a second is still left, and usage is not rounded up to the limit.
  EXPECT_FALSE(ask(app("org.sample.game"), policy, now, usage(1799.5)));
  EXPECT_FALSE(ask(app("org.sample.game"), policy, now));
  EXPECT_EQ(ask(app("org.zero"), policy, now), spent);
  EXPECT_EQ(ask(app("org.none"), policy, now), spent);
  // Time under the parent counts for a nested bundle.
  EXPECT_EQ(ask(app("org.sample.game.helper"), policy, now, usage(1800)), spent);
  // The nested id takes its parent's rule and its parent's usage: 1800 - 1000 = 800.
  EXPECT_EQ(AppGuard::secondsLeft("org.sample.game.helper", policy, usage(1000), now, berlin()),
            800);
  // 1800 - 4000 would be negative; the answer stops at 0.
  EXPECT_EQ(AppGuard::secondsLeft("org.sample.game", policy, usage(4000), now, berlin()), 0);
  // No number means no seconds to report, which differs from 0.
  EXPECT_FALSE(AppGuard::secondsLeft("org.none", policy, usage(4000), now, berlin()));
}

TEST(AppGuard, LimitRestEndsAtTheRealMidnightOnDaylightSavingDays) {
  PolicyDocument policy;
  policy.apps = {appRule("org.zero", Kind::limit, 0)};
  EXPECT_EQ(ask(app("org.zero"), policy, at(2026, 3, 29, 12))->until, at(2026, 3, 30));
  // This day has 23 hours, so its start plus 24 hours would be 01:00 on the 30th. The October day
  // has 25, and the same sum would fall an hour short of midnight.
  EXPECT_EQ(at(2026, 3, 30).since(at(2026, 3, 29)), 23 * 3600);
  EXPECT_EQ(ask(app("org.zero"), policy, at(2026, 10, 25, 12))->until, at(2026, 10, 26));
}

TEST(AppGuard, Schedules) {
  PolicyDocument policy;
  // 540 to 720 is 09:00 to 12:00 and 840 to 1080 is 14:00 to 18:00. Equal ends, as in 600 to 600,
  // mean the whole day. Allowed times without a window never open, so that rest has no end.
  policy.apps = {
      appRule("org.work", Kind::allowedAt, {}, {DailyWindow(540, 720), DailyWindow(840, 1080)}),
      appRule("org.never", Kind::allowedAt),
      appRule("org.day", Kind::allowedAt, {}, {DailyWindow(600, 600)}),
      appRule("org.evening", Kind::blockedAt, {}, {DailyWindow(1260, 1320), DailyWindow(0, 0)}),
      appRule("org.night", Kind::blockedAt, {}, {DailyWindow(1320, 120)}),
  };
  struct Case {
    const char* id;
    platform::Date now;
    std::optional<RestReason> expected;
  };
  const Case cases[] = {
      {"org.work", at(2026, 3, 7, 12, 30), RestReason{Why::outsideAllowedTime, at(2026, 3, 7, 14)}},
      {"org.work", at(2026, 3, 7, 19), RestReason{Why::outsideAllowedTime, at(2026, 3, 8, 9)}},
      {"org.work", at(2026, 3, 7, 10), std::nullopt},
      {"org.never", at(2026, 3, 7, 10), RestReason{Why::outsideAllowedTime}},
      {"org.day", at(2026, 3, 7, 3), std::nullopt},
      // The first window that holds the minute gives the end: the whole-day window is second.
      {"org.evening", at(2026, 3, 7, 21, 30), RestReason{Why::blockedTime, at(2026, 3, 7, 22)}},
      {"org.evening", at(2026, 3, 7, 8), RestReason{Why::blockedTime, at(2026, 3, 8, 0)}},
      {"org.night", at(2026, 3, 7, 12), std::nullopt},
      {"org.night", at(2026, 3, 7, 23), RestReason{Why::blockedTime, at(2026, 3, 8, 2)}},
      // 02:00 does not exist on 29 March: the end is the first instant after the skip.
      {"org.night", at(2026, 3, 29, 1, 30), RestReason{Why::blockedTime, at(2026, 3, 29, 3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ask(app(c.id), policy, c.now), c.expected);
  }
}

TEST(AppGuard, GoverningRuleIsTheMostSpecificParent) {
  PolicyDocument policy;
  policy.apps = {appRule("org.sample", Kind::always), appRule("org.sample.editor", Kind::limit, 9),
                 appRule("org.sample.editor", Kind::always)};
  // The pointers are compared, not the values: rule points into policy.apps, and of two rules with
  // the same id the first one governs.
  EXPECT_EQ(AppGuard::rule("org.sample.editor.widget", policy), &policy.apps[1]);
  EXPECT_EQ(AppGuard::rule("org.sample.editor", policy), &policy.apps[1]);
  EXPECT_EQ(AppGuard::rule("org.sample.viewer", policy), &policy.apps[0]);
  // A parent matches only up to a dot, so org.sample does not govern org.sampleapp.
  EXPECT_EQ(AppGuard::rule("org.sampleapp", policy), nullptr);
  // Time is booked under the governing rule's id, which lets nested bundles share one limit;
  // without a rule the app's own id is the key.
  EXPECT_EQ(AppGuard::usageKey("org.sample.editor.widget", policy), "org.sample.editor");
  EXPECT_EQ(AppGuard::usageKey("org.other", policy), "org.other");
}

TEST(AppGuard, NewAppsAndTheirKnownList) {
  PolicyDocument policy;
  policy.workarounds.newApps = true;
  // Known apps match whatever their case, unlike the apps allowed during sleep.
  policy.knownApps = {"Org.Sample.Known"};
  const auto now = at(2026, 3, 7, 10);
  EXPECT_FALSE(ask(app("org.sample.known"), policy, now));
  EXPECT_EQ(ask(app("org.sample.new"), policy, now), RestReason{Why::newApp});
}

TEST(AppGuard, LetsThroughOnlyWhatTheRunningPeriodAllows) {
  PolicyDocument policy;
  policy.sleep.on = true;
  policy.sleep.allowApps = {"org.sample.alarm"};
  const auto night = at(2026, 3, 7, 23, 30);
  EXPECT_TRUE(AppGuard::letsThrough(app("org.sample.alarm"), policy, night, berlin()));
  EXPECT_FALSE(
      AppGuard::letsThrough(app("org.sample.alarm"), policy, at(2026, 3, 7, 12), berlin()));
  // SOS now runs during sleep hours too, and letsThrough answers for SOS: the sleep allowance
  // stops counting.
  policy.sosUntil = at(2026, 3, 8);
  EXPECT_FALSE(AppGuard::letsThrough(app("org.sample.alarm"), policy, night, berlin()));
  EXPECT_TRUE(AppGuard::letsThrough(app("com.apple.FaceTime", "/System/Applications/FaceTime.app"),
                                    policy, night, berlin()));
}

TEST(AppGuard, EarliestKeepsTheFirstOfEqualDates) {
  // An empty list has no earliest date; otherwise the order of the list does not matter.
  EXPECT_FALSE(AppGuard::earliest({}));
  EXPECT_EQ(AppGuard::earliest({platform::Date(5), platform::Date(3), platform::Date(3)}),
            platform::Date(3));
}

}  // namespace
}  // namespace MarvaneRest
