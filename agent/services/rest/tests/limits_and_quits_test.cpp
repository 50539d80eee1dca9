/*
 * Checks three small rules at their edges: when a limit's heads-up is due, who may quit while a
 * lock holds, and how many reopenings fit in ten minutes. The time is always passed in, so no
 * clock or fixture is needed.
 */
#include <gtest/gtest.h>

#include "agent/services/rest/limit_warning.hpp"
#include "agent/services/rest/quit_guard.hpp"
#include "agent/services/rest/reopen_budget.hpp"
#include "agent/services/rest/tests/berlin.hpp"

namespace MarvaneRest {
namespace {

using MacPolicy::PolicyDocument;
using MacPolicy::TrustedNow;
using testing::at;
using testing::berlin;
using RuleKind = PolicyDocument::AppRule::Kind;

TEST(LimitWarning, DueOnceInTheLastTenMinutesOfALongEnoughLimit) {
  PolicyDocument policy;
  policy.apps = {PolicyDocument::AppRule("org.thirty", std::nullopt, RuleKind::limit, 30),
                 PolicyDocument::AppRule("org.fifteen", std::nullopt, RuleKind::limit, 15),
                 PolicyDocument::AppRule("org.sixteen", std::nullopt, RuleKind::limit, 16),
                 PolicyDocument::AppRule("org.parent", std::nullopt, RuleKind::limit, 30)};
  const auto now = at(2026, 3, 7, 15);
  const auto due = [&](const char* id, double used, std::set<std::string> warned = {}) {
    UsageLedger usage;
    if (used > 0) usage.add(used, id, LimitWarning::dayKey(now, berlin()), now, berlin());
    return LimitWarning::isDue(id, policy, usage, warned, now, berlin());
  };
  // 30 minutes are 1800 seconds, and the last ten begin at 1800 - 600 = 1200, that second
  // included. At 1800 the limit is spent and a heads-up would come too late.
  EXPECT_TRUE(due("org.thirty", 1200));
  EXPECT_FALSE(due("org.thirty", 1199));
  EXPECT_FALSE(due("org.thirty", 1800));
  EXPECT_FALSE(due("org.thirty", 1900));
  EXPECT_FALSE(due("org.thirty", 0));
  EXPECT_FALSE(due("org.thirty", 1500, {"org.thirty"}));
  // 400 of 900 seconds are left, yet a 15-minute limit is too short for a heads-up. With 16
  // minutes, 960 - 361 = 599 seconds remain and it is due.
  EXPECT_FALSE(due("org.fifteen", 500));
  EXPECT_TRUE(due("org.sixteen", 361));
  // A limit reaching the app only through its parent's rule gives no heads-up.
  EXPECT_FALSE(due("org.parent.helper", 1500));
}

TEST(LimitWarning, WordsNeverNameTheApp) {
  const MarvaneCore::StringTable english;
  EXPECT_EQ(LimitWarning::title(english), "10 minutes left");
  // The table is keyed by the English text with its placeholder, so the 10 is filled in after the
  // lookup. An empty table falls back to the key.
  const MarvaneCore::StringTable german(
      std::map<std::string, std::string, std::less<>>{{"%lld minutes left", "Noch %lld Minuten"}});
  EXPECT_EQ(LimitWarning::title(german), "Noch 10 Minuten");
  EXPECT_EQ(LimitWarning::siteBody(english),
            "A site you limited rests after that, in every browser, until midnight.");
}

TEST(QuitGuard, OnlyThePersonsQuitIsRefusedWhileTheLockHolds) {
  using QuitGuard::Reason;
  EXPECT_EQ(QuitGuard::reason(std::nullopt, true), Reason::marvane);
  EXPECT_EQ(QuitGuard::reason(std::nullopt, false), Reason::person);
  // An empty request counts as the person's, just like none at all; either flag alone makes it the
  // system's.
  EXPECT_EQ(QuitGuard::reason(QuitGuard::Request{}, false), Reason::person);
  EXPECT_EQ(QuitGuard::reason(QuitGuard::Request{.shutdownUnderway = true}, false), Reason::system);
  EXPECT_EQ(QuitGuard::reason(QuitGuard::Request{.sessionClosing = true}, false), Reason::system);

  const auto now = platform::Date(1'000'000);
  PolicyDocument locked;
  locked.locks.uninstallUntil = now.adding(-86400);  // passed by the wall clock
  // The lock ended a day ago, but a provisional time is not enough to release it; the same moment
  // as trusted time is.
  EXPECT_FALSE(QuitGuard::mayQuit(Reason::person, &locked, TrustedNow::provisional(now)));
  EXPECT_TRUE(QuitGuard::mayQuit(Reason::person, &locked, TrustedNow::trusted(now)));
  EXPECT_TRUE(QuitGuard::mayQuit(Reason::system, &locked, TrustedNow::provisional(now)));
  EXPECT_TRUE(QuitGuard::mayQuit(Reason::person, nullptr, TrustedNow::provisional(now)));
  const PolicyDocument open;
  EXPECT_TRUE(QuitGuard::mayQuit(Reason::person, &open, TrustedNow::provisional(now)));
  locked.locks.uninstallUntil = now.adding(60);
  EXPECT_TRUE(QuitGuard::lockHolds(&locked, TrustedNow::trusted(now)));
  EXPECT_FALSE(QuitGuard::lockHolds(nullptr, TrustedNow::trusted(now)));
}

TEST(ReopenBudget, FiveInAnyTenMinutes) {
  ReopenBudget budget;
  for (const double t : {0, 60, 120, 180, 240}) EXPECT_TRUE(budget.take(platform::Date(t)));
  // The refused try is not recorded, so five remain. At 600 the one from 0 is exactly ten minutes
  // old and no longer counts, which frees a place.
  EXPECT_FALSE(budget.take(platform::Date(300)));
  EXPECT_EQ(budget.opened().size(), 5u);
  EXPECT_TRUE(budget.take(platform::Date(600)));
  // Dates ahead of a clock set back stay and count.
  ReopenBudget ahead;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(ahead.take(platform::Date(10'000)));
  EXPECT_FALSE(ahead.take(platform::Date(5'000)));
}

}  // namespace
}  // namespace MarvaneRest
