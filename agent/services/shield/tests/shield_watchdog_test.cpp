#include "agent/services/shield/shield_watchdog.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/clock/system_clock.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MacAIShield {
namespace {

// Runs a watchdog in a child process whose main thread beats once and then blocks for
// `blockFor` seconds; gives the child's exit status and how long it lived.
std::pair<int, double> runChild(bool coversUp, double blockFor, ShieldWatchdog::Options options) {
  const auto began = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    platform::SystemClock clock;
    platform::SerialQueue queue(ShieldWatchdog::queueLabel);
    auto sink = std::make_shared<platform::MemorySink>();
    ShieldWatchdog watchdog(
        queue, clock, platform::Logger(sink, "in.corvella.marvane.agent", "aishield"), options);
    watchdog.beat();
    watchdog.setCoversUp(coversUp);
    watchdog.start();
    std::this_thread::sleep_for(std::chrono::duration<double>(blockFor));  // the frozen main thread
    ::_exit(0);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return {-1, 30};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const double lived =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lived};
}

TEST(ShieldWatchdogTest, AFrozenMainThreadUnderACoverEndsTheProcessWithStatusThree) {
  const auto [status, lived] = runChild(true, 15, {});
  EXPECT_EQ(status, 3);
  EXPECT_GE(lived, 10.0);
  EXPECT_LT(lived, 12.5);
}

TEST(ShieldWatchdogTest, WithoutACoverUpOrWithinTheLimitNothingHappens) {
  EXPECT_EQ(runChild(false, 3, {.limit = 1, .checkEvery = 0.2}).first, 0);
  EXPECT_EQ(runChild(true, 0.8, {.limit = 1, .checkEvery = 0.2}).first, 0);
}

// The block window and the settings page cover, told by the agent's root, count as the
// shield's covers do; with none of them up a late beat is no fault.
TEST(ShieldWatchdogTest, TheDesktopsOtherCoversCountAsTheShieldsDo) {
  platform::ManualClock clock;
  platform::ManualExecutor queue(clock);
  int ended = -1;
  ShieldWatchdog watchdog(
      queue, clock,
      platform::Logger(std::make_shared<platform::MemorySink>(), "in.corvella.marvane.agent",
                       "watchdog"),
      {.limit = 10, .checkEvery = 2, .end = [&](int status) { ended = status; }});
  watchdog.start();
  watchdog.start();  // a second start adds no second check
  watchdog.beat();
  clock.advance(11);
  queue.runUntilIdle();
  EXPECT_EQ(ended, -1);
  watchdog.setDesktopCoversUp(true);
  watchdog.check();
  EXPECT_EQ(ended, 3);
  ended = -1;
  watchdog.beat();
  clock.advance(5);
  watchdog.check();
  EXPECT_EQ(ended, -1) << "within the limit";
  watchdog.setDesktopCoversUp(false);
  clock.advance(20);
  watchdog.check();
  EXPECT_EQ(ended, -1);
}

// A frozen agent enforces nothing, cover or none: past the longer limit it ends as well.
TEST(ShieldWatchdogTest, AMainThreadFrozenLongWithNoCoverEndsTheProcessToo) {
  platform::ManualClock clock;
  platform::ManualExecutor queue(clock);
  auto sink = std::make_shared<platform::MemorySink>();
  int ended = -1;
  ShieldWatchdog watchdog(
      queue, clock, platform::Logger(sink, "in.corvella.marvane.agent", "watchdog"),
      {.limit = 10, .bareLimit = 60, .checkEvery = 2, .end = [&](int status) { ended = status; }});
  watchdog.start();
  watchdog.beat();
  clock.advance(59);
  queue.runUntilIdle();
  EXPECT_EQ(ended, -1);
  clock.advance(2);
  queue.runUntilIdle();
  EXPECT_EQ(ended, 3);
  ASSERT_FALSE(sink->texts().empty());
  EXPECT_NE(sink->texts().back().find("main thread frozen for 6"), std::string::npos)
      << sink->texts().back();
}

}  // namespace
}  // namespace MacAIShield
