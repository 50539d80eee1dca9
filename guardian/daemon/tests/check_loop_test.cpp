#include "guardian/daemon/check_loop.hpp"

#include <gtest/gtest.h>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace guardian {
namespace {

// A loop on a hand-driven queue whose check counts its runs and answers `outcome`.
class CheckLoopTest : public ::testing::Test {
 protected:
  platform::ManualClock clock;
  platform::ManualExecutor main{clock};
  int checks = 0;
  GuardianCheck::Outcome outcome = GuardianCheck::Outcome::done;
  std::optional<int> stoppedWith;
  CheckLoop loop{main,
                 [this] {
                   ++checks;
                   return outcome;
                 },
                 [this](int status) { stoppedWith = status; }};
};

TEST_F(CheckLoopTest, ChecksAtStartThenEveryMinuteAndJoinsBursts) {
  loop.start();
  main.runUntilIdle();
  EXPECT_EQ(checks, 1);

  main.advance(59);
  EXPECT_EQ(checks, 1);
  main.advance(1);
  EXPECT_EQ(checks, 2);

  // A burst of folder events and a policy notice before the queue runs: one check.
  for (int i = 0; i < 20; ++i) loop.trigger();
  main.runUntilIdle();
  EXPECT_EQ(checks, 3);
  // A trigger does not move the timer.
  main.advance(60);
  EXPECT_EQ(checks, 4);
}

TEST_F(CheckLoopTest, AnUntrustedBundleStopsTheLoopWithAFailure) {
  outcome = GuardianCheck::Outcome::untrustedBundle;
  loop.start();
  main.runUntilIdle();
  EXPECT_EQ(stoppedWith, 1);
  loop.trigger();
  main.advance(600);
  EXPECT_EQ(checks, 1);
}

}  // namespace
}  // namespace guardian
