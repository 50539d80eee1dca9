// Launches are told by a process's first window: what ran before, background processes, other
// users' windows and a second window are no launch; a pid reused after its process ended is.

#include "platform/desktop/app_launches.hpp"

#include <gtest/gtest.h>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_running_apps.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace platform::desktop {
namespace {

WindowInfo windowOf(WindowId id, std::int32_t pid) {
  WindowInfo info;
  info.id = id;
  info.owner = WindowOwner{pid, WindowOwner::Source::server};
  return info;
}

RunningApp process(pid_t pid, std::uint64_t start) {
  RunningApp app;
  app.pid = pid;
  app.startTicks = start;
  return app;
}

std::vector<pid_t> pidsOf(const std::vector<RunningApp>& apps) {
  std::vector<pid_t> pids;
  for (const auto& app : apps) pids.push_back(app.pid);
  return pids;
}

class AppLaunchesTest : public ::testing::Test {
 protected:
  ManualClock clock_;
  ManualExecutor executor_{clock_};
  FakeRunningApps apps_{executor_};
  AppLaunches launches_{apps_};
};

TEST_F(AppLaunchesTest, AFirstWindowIsALaunchAndNothingElseIs) {
  apps_.start(process(100, 1));
  apps_.start(process(200, 2));
  apps_.start(process(300, 3));  // runs in the background: never a window
  launches_.prime({windowOf(1, 100)});

  // 200 opens its first window; 100 a second one; 400 is not the user's; a window without an
  // owner is nobody's.
  WindowInfo ownerless;
  ownerless.id = 9;
  EXPECT_EQ(pidsOf(launches_.look({windowOf(2, 200), windowOf(1, 100), windowOf(3, 100),
                                   windowOf(4, 400), ownerless})),
            std::vector<pid_t>{200});
  EXPECT_TRUE(launches_.look({windowOf(2, 200), windowOf(1, 100)}).empty());
}

TEST_F(AppLaunchesTest, AnAppThatClosedItsWindowsButRunsIsNoLaunchWhenItOpensOneAgain) {
  apps_.start(process(100, 1));
  ASSERT_EQ(pidsOf(launches_.look({windowOf(1, 100)})), std::vector<pid_t>{100});
  EXPECT_TRUE(launches_.look({}).empty());
  EXPECT_TRUE(launches_.look({windowOf(5, 100)}).empty());
}

TEST_F(AppLaunchesTest, APidTakenByANewProcessLaunchesAgain) {
  apps_.start(process(100, 1));
  ASSERT_EQ(launches_.look({windowOf(1, 100)}).size(), 1u);
  apps_.end(100);
  EXPECT_TRUE(launches_.look({}).empty());

  apps_.start(process(100, 7));
  const auto again = launches_.look({windowOf(2, 100)});
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again.front().startTicks, 7u);
}

TEST_F(AppLaunchesTest, AnotherUsersWindowIsLookedUpAgainOnceItHasGone) {
  EXPECT_TRUE(launches_.look({windowOf(1, 100)}).empty());
  // The pid now names a process of the user's that opens a window.
  apps_.start(process(100, 4));
  EXPECT_TRUE(launches_.look({windowOf(1, 100)}).empty());  // the same foreign window
  EXPECT_TRUE(launches_.look({}).empty());
  EXPECT_EQ(pidsOf(launches_.look({windowOf(2, 100)})), std::vector<pid_t>{100});
}

}  // namespace
}  // namespace platform::desktop
