/*
 * Checks which problems an app rule has, which reading of the time counts, and when a policy next
 * changes. Windows are in minutes of the day, so 1320 is 22:00. The time and Berlin's zone are
 * passed in instead of read from the machine, which lets the tests pin midnight and both daylight
 * saving days.
 */
#include "agent/services/rest/schedule_rules.hpp"

#include <gtest/gtest.h>

#include "agent/services/rest/tests/berlin.hpp"

namespace MarvaneRest {
namespace {

using MacPolicy::DailyWindow;
using MacPolicy::PolicyDocument;
using MacPolicy::TrustedNow;
using testing::appRule;
using testing::at;
using testing::berlin;
using RuleKind = PolicyDocument::AppRule::Kind;
using Problem = ScheduleRules::Problem;

TEST(ScheduleRules, Problems) {
  struct Case {
    PolicyDocument::AppRule rule;
    // Compared in order, so a rule with two problems must list neverRested before limitOutOfRange.
    std::vector<Problem> expected;
  };
  // Limits from 5 to 1439 minutes pass; 4, 1440 and a missing one don't. A blocked window with
  // equal ends covers the whole day, as do 0 to 720 and 720 to 0 together.
  const Case cases[] = {
      {appRule("org.a", RuleKind::limit, 4), {Problem::limitOutOfRange}},
      {appRule("org.a", RuleKind::limit, 1440), {Problem::limitOutOfRange}},
      {appRule("org.a", RuleKind::limit), {Problem::limitOutOfRange}},
      {appRule("org.a", RuleKind::limit, 5), {}},
      {appRule("org.a", RuleKind::limit, 1439), {}},
      {appRule("org.a", RuleKind::allowedAt), {Problem::noWindows}},
      {appRule("org.a", RuleKind::blockedAt, {}, {DailyWindow(1320, 1320)}),
       {Problem::sameAsAlways}},
      {appRule("org.a", RuleKind::blockedAt, {}, {DailyWindow(0, 720), DailyWindow(720, 0)}),
       {Problem::sameAsAlways}},
      {appRule("org.a", RuleKind::allowedAt, {}, {DailyWindow(540, 600)}), {}},
      {appRule("com.apple.finder", RuleKind::always), {Problem::neverRested}},
      {appRule("com.apple.speech.x", RuleKind::limit, 2),
       {Problem::neverRested, Problem::limitOutOfRange}},
  };
  for (const auto& c : cases) EXPECT_EQ(ScheduleRules::problems(c.rule), c.expected);
}

TEST(ScheduleClock, OnlyATrustedReadingReplacesTheWallClock) {
  const platform::Date wall(1000), trusted(9000);
  EXPECT_EQ(ScheduleClock::now(std::nullopt, wall), wall);
  // A provisional reading counts like none: 1000 stands although 9000 was offered.
  EXPECT_EQ(ScheduleClock::now(TrustedNow::provisional(trusted), wall), wall);
  EXPECT_EQ(ScheduleClock::now(TrustedNow::trusted(trusted), wall), trusted);
}

TEST(ScheduleClock, NextChange) {
  PolicyDocument quiet;
  EXPECT_FALSE(ScheduleClock::nextChange(quiet, at(2026, 3, 7, 12), berlin()));

  PolicyDocument sleep;
  sleep.sleep.on = true;
  // Runs past midnight to 07:00, so at 23:00 the next change is its end on the following date.
  sleep.sleep.window = DailyWindow(1320, 420);
  EXPECT_EQ(ScheduleClock::nextChange(sleep, at(2026, 3, 7, 21), berlin()), at(2026, 3, 7, 22));
  EXPECT_EQ(ScheduleClock::nextChange(sleep, at(2026, 3, 7, 23), berlin()), at(2026, 3, 8, 7));

  PolicyDocument sos = sleep;
  // A change must lie strictly after the moment asked about: an end at 21:00 sharp is passed over
  // for 22:00, while one at 21:01 comes first.
  sos.sosUntil = at(2026, 3, 7, 21);
  EXPECT_EQ(ScheduleClock::nextChange(sos, at(2026, 3, 7, 21), berlin()), at(2026, 3, 7, 22));
  sos.sosUntil = at(2026, 3, 7, 21, 1);
  EXPECT_EQ(ScheduleClock::nextChange(sos, at(2026, 3, 7, 21), berlin()), sos.sosUntil);

  PolicyDocument limits;
  // The answer is midnight, when the daily limit starts afresh. By noon the other rules' edges at
  // 08:00, 10:00 and 11:00 are past for today.
  limits.apps = {appRule("org.a", RuleKind::limit, 30),
                 appRule("org.b", RuleKind::always, {}, {DailyWindow(600, 660)}),
                 appRule("org.c", RuleKind::allowedAt, {}, {DailyWindow(480, 480)})};
  EXPECT_EQ(ScheduleClock::nextChange(limits, at(2026, 3, 7, 12), berlin()), at(2026, 3, 8));
}

TEST(ScheduleClock, DaylightSavingDays) {
  PolicyDocument policy;
  // Blocks from 02:30 to 20:00, so its start falls in the hour that spring skips and autumn
  // repeats. Added seconds are elapsed time: 3600 after 01:00 reads 03:00 in March, and 5400
  // reaches the first 02:30 in October.
  policy.apps = {appRule("org.a", RuleKind::blockedAt, {}, {DailyWindow(150, 1200)})};
  // 02:30 is skipped on 29 March: the next existing time.
  EXPECT_EQ(ScheduleClock::nextChange(policy, at(2026, 3, 29, 1), berlin()),
            at(2026, 3, 29, 1).adding(3600));
  // 02:30 comes twice on 25 October: only its first occurrence counts.
  EXPECT_EQ(ScheduleClock::nextChange(policy, at(2026, 10, 25, 1), berlin()),
            at(2026, 10, 25, 1).adding(5400));
  EXPECT_EQ(ScheduleClock::nextChange(policy, at(2026, 10, 25, 2, 45), berlin()),
            at(2026, 10, 25, 20));
  // Both edges, 02:30 and 02:40, are now behind 02:45, so the search has to go on to the next
  // date.
  policy.apps[0].windows = {DailyWindow(150, 160)};
  EXPECT_EQ(ScheduleClock::nextChange(policy, at(2026, 10, 25, 2, 45), berlin()),
            at(2026, 10, 26, 2, 30));
}

}  // namespace
}  // namespace MarvaneRest
