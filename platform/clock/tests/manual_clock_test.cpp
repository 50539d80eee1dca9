#include "platform/clock/testing/manual_clock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(ManualClock, StartsAtTheGivenReadings) {
  const ManualClock clock(Date(500), 42, "boot-a");
  EXPECT_EQ(clock.now(), Date(500));
  EXPECT_EQ(clock.continuousSeconds(), 42);
  EXPECT_EQ(clock.bootSessionId(), "boot-a");
}

TEST(ManualClock, AdvanceMovesWallAndContinuousTogether) {
  ManualClock clock(Date(500), 42, "boot-a");
  clock.advance(30);
  clock.advance(0.25);
  EXPECT_EQ(clock.now(), Date(530.25));
  EXPECT_EQ(clock.continuousSeconds(), 72.25);
  EXPECT_EQ(clock.bootSessionId(), "boot-a");
}

TEST(ManualClock, WallJumpsLeaveTheContinuousClockAlone) {
  ManualClock clock(Date(500), 42, "boot-a");
  clock.jumpWall(-3600);
  EXPECT_EQ(clock.now(), Date(-3100));
  clock.setNow(Date(10'000));
  EXPECT_EQ(clock.now(), Date(10'000));
  clock.jumpWall(86400);
  EXPECT_EQ(clock.now(), Date(96'400));
  EXPECT_EQ(clock.continuousSeconds(), 42);
  EXPECT_EQ(clock.bootSessionId(), "boot-a");
}

TEST(ManualClock, RebootRestartsTheContinuousClockInANewSession) {
  ManualClock clock(Date(500), 5000, "boot-a");
  clock.reboot("boot-b");
  EXPECT_EQ(clock.bootSessionId(), "boot-b");
  EXPECT_EQ(clock.continuousSeconds(), 1.0);
  EXPECT_EQ(clock.now(), Date(500));
  clock.reboot("boot-c", 12.5);
  EXPECT_EQ(clock.continuousSeconds(), 12.5);
  clock.advance(10);
  EXPECT_EQ(clock.continuousSeconds(), 22.5);
  EXPECT_EQ(clock.now(), Date(510));
}

TEST(ManualClock, RefusesMovesThatNoRealClockMakes) {
  ManualClock clock(Date(500), 42, "boot-a");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {-1.0, -1e-9, nan, inf}) {
    EXPECT_THROW(clock.advance(bad), std::invalid_argument) << bad;
    EXPECT_THROW(clock.reboot("boot-b", bad), std::invalid_argument) << bad;
  }
  EXPECT_THROW(clock.reboot("boot-a"), std::invalid_argument);
  EXPECT_THROW(clock.reboot(""), std::invalid_argument);
  EXPECT_THROW(ManualClock(Date(0), -1), std::invalid_argument);
  // Nothing changed.
  EXPECT_EQ(clock.now(), Date(500));
  EXPECT_EQ(clock.continuousSeconds(), 42);
  EXPECT_EQ(clock.bootSessionId(), "boot-a");
}

TEST(ManualClock, IsSafeToDriveFromSeveralThreads) {
  ManualClock clock(Date(0), 0, "boot-a");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) {
        clock.advance(1);
        (void)clock.now();
        (void)clock.bootSessionId();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(clock.continuousSeconds(), 4000);
  EXPECT_EQ(clock.now(), Date(4000));
}

}  // namespace
}  // namespace platform
