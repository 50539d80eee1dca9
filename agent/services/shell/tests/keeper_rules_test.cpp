#include "agent/services/shell/keeper_rules.hpp"

#include <gtest/gtest.h>

namespace MarvaneShell {
namespace {

using platform::Date;

const Date kStart(1'800'000'000);

// The main application closed under the lock, nothing standing in the way.
KeeperFacts closed(Date now) { return {.now = now, .lockHolds = true, .containerKnown = true}; }

TEST(KeeperRulesTest, TheFirstRuleThatStopsEndsTheCheck) {
  struct Case {
    const char* name;
    KeeperFacts facts;
    KeeperVerdict verdict;
  };
  KeeperFacts open = closed(kStart);
  open.lockHolds = false;
  KeeperFacts running = closed(kStart);
  running.mainAppRunning = true;
  KeeperFacts updating = closed(kStart);
  updating.updateMarkerFresh = true;
  KeeperFacts nowhere = closed(kStart);
  nowhere.containerKnown = false;
  KeeperFacts openAndUpdating = open;
  openAndUpdating.updateMarkerFresh = true;
  const Case cases[] = {
      {"closed under the lock", closed(kStart), Reopen{}},
      {"lock open", open, KeeperStop::lockOpen},
      {"already running", running, KeeperStop::running},
      {"update installing", updating, KeeperStop::updating},
      {"no container", nowhere, KeeperStop::noContainer},
      {"lock open wins over the marker", openAndUpdating, KeeperStop::lockOpen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeeperRules rules;
    EXPECT_EQ(rules.check(c.facts), c.verdict);
  }
}

TEST(KeeperRulesTest, FiveOpeningsInTenMinutesThenRefusedUntilTheOldestAges) {
  KeeperRules rules;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rules.check(closed(kStart.adding(i * 60))), KeeperVerdict(Reopen{})) << i;
    rules.openingAnswered();
  }
  EXPECT_EQ(rules.check(closed(kStart.adding(300))), KeeperVerdict(ReopenRefused{5}));
  EXPECT_EQ(rules.check(closed(kStart.adding(599))), KeeperVerdict(ReopenRefused{5}));
  EXPECT_EQ(rules.check(closed(kStart.adding(600))), KeeperVerdict(Reopen{}));
}

TEST(KeeperRulesTest, OneExitSeenTwiceAsksForOneOpening) {
  KeeperRules rules;
  // The exit watch and the desktop's list both see the exit: one check is armed.
  EXPECT_TRUE(rules.askCheck());
  EXPECT_FALSE(rules.askCheck());
  EXPECT_EQ(rules.check(closed(kStart)), KeeperVerdict(Reopen{}));
  // While the opening is under way, asks arm nothing and the timer's check opens nothing.
  EXPECT_FALSE(rules.askCheck());
  EXPECT_EQ(rules.check(closed(kStart.adding(1))), KeeperVerdict(KeeperStop::running));
  rules.openingAnswered();
  EXPECT_TRUE(rules.askCheck());
  EXPECT_EQ(rules.budget().times.size(), 1u);
}

TEST(KeeperRulesTest, APowerOffNoticePausesKeepingFor180Seconds) {
  KeeperRules rules;
  rules.poweringOff(kStart);
  EXPECT_EQ(rules.check(closed(kStart.adding(3))), KeeperVerdict(KeeperStop::poweringOff));
  EXPECT_EQ(rules.check(closed(kStart.adding(179.9))), KeeperVerdict(KeeperStop::poweringOff));
  // The logout was cancelled: keeping resumes at the first check after the pause, and the
  // pause is over for good.
  EXPECT_EQ(rules.check(closed(kStart.adding(180))), KeeperVerdict(Reopen{}));
  rules.openingAnswered();
  KeeperFacts lockOpen = closed(kStart.adding(181));
  lockOpen.lockHolds = false;
  EXPECT_EQ(rules.check(lockOpen), KeeperVerdict(KeeperStop::lockOpen));
}

}  // namespace
}  // namespace MarvaneShell
