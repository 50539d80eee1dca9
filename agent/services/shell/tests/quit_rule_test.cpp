/*
 * Checks when the agent refuses to quit, and when the uninstall lock counts as holding.
 */
#include "agent/services/shell/quit_rule.hpp"

#include <gtest/gtest.h>

namespace MarvaneShell {
namespace {

TEST(QuitRuleTest, OnlyAPersonsQuitUnderTheLockIsRefused) {
  struct Case {
    const char* name;
    QuitReason reason;
    std::optional<bool> lockHolds;
    QuitAnswer answer;
  };
  // Only a person's quit with a known, holding lock is cancelled. An unknown lock state lets the
  // quit through, and so does a system ending or the agent's own restart, even while the lock
  // holds.
  const Case cases[] = {
      {"person, lock holds", QuitReason::person, true, QuitAnswer::terminateCancel},
      {"person, lock open", QuitReason::person, false, QuitAnswer::terminateNow},
      {"person, before the watcher exists", QuitReason::person, std::nullopt,
       QuitAnswer::terminateNow},
      {"session ends, lock holds", QuitReason::systemEnding, true, QuitAnswer::terminateNow},
      {"own restart, lock holds", QuitReason::selfRestart, true, QuitAnswer::terminateNow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decideQuit(c.reason, c.lockHolds), c.answer);
  }
}

TEST(QuitRuleTest, APassedLockEndStillHoldsByTheLocalClock) {
  const platform::Date now(1'800'000'000);
  MacPolicy::PolicyDocument open;
  EXPECT_FALSE(uninstallLockHolds(open, now));
  MacPolicy::PolicyDocument passed;
  // The end lies an hour before `now` and the lock still holds, so passing the date doesn't
  // release it. In the first document the field is unset, and there is no lock.
  passed.locks.uninstallUntil = now.adding(-3600);
  EXPECT_TRUE(uninstallLockHolds(passed, now));
}

}  // namespace
}  // namespace MarvaneShell
