/*
 * Checks the Linux process listing against real child processes such as sleep, after one test of
 * the status text parser on fixed strings. Tests on a child mostly run the same way: start it,
 * take its RunningApp from find while it lives, then end it, signal it or alter the copy's start
 * ticks, because pid and start ticks together identify a process. One fixture uses a real serial
 * queue, so exit callbacks come asynchronously and tests wait on promises. The other uses a
 * hand-driven executor and clock, so the grace period passes without real waiting. Both put a
 * recording fake in place of the windows.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/apps_linux.hpp"
#include "platform/desktop/apps_proc.hpp"
#include "platform/desktop/testing/fake_app_windows.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/tools/testing/spawned_program.hpp"
#include "platform/xpc/process_pin.hpp"

namespace platform::desktop {
namespace {

using namespace std::chrono_literals;
using tools::SpawnedProgram;

// Must stay equal to the --reuid handed to setpriv below, since the test waits for the sleeper to
// show this uid and then lists this user's processes.
constexpr uid_t kNobody = 65534;
// Every wait of these tests ends after this, so a broken run fails instead of hanging.
constexpr auto kPatience = 30s;

// The result points into the vector passed in, so a caller that dereferences it keeps the list in
// a local first; calls on a temporary list only compare with null, which means the pid is not
// listed.
const RunningApp* findIn(const std::vector<RunningApp>& apps, pid_t pid) {
  for (const auto& app : apps) {
    if (app.pid == pid) return &app;
  }
  return nullptr;
}

// Whether the process has ended (a zombie counts), through a pidfd of our own.
bool hasExited(pid_t pid) {
  const auto pin = xpc::pinProcess(pid);
  // A pid that cannot be pinned counts as ended. The answer is about the right process only while
  // the child is unreaped, because until then the kernel cannot give its pid to another.
  return !pin || !xpc::isRunning(pin->pidfd.get());
}

TEST(ProcessStatus, ReadsStateParentAndRealUser) {
  const std::string status =
      "Name:\tsleep\nUmask:\t0022\nState:\tS (sleeping)\nTgid:\t812\nPid:\t812\nPPid:\t77\n"
      "TracerPid:\t0\nUid:\t1000\t0\t0\t0\nGid:\t1000\t1000\t1000\t1000\n";
  // The Uid line holds the real, effective, saved and filesystem ids in that order. Only the first
  // is 1000 here, so reading another column would give 0; likewise the Pid and TracerPid lines
  // would give 812 or 0 if taken for PPid.
  EXPECT_EQ(statusIn(status), (ProcessStatus{'S', 77, 1000}));

  struct Case {
    const char* text;
    const char* why;
  };
  // Each text spoils one field and keeps the others good, so a refusal can only come from that
  // field. The parse gives nothing at all rather than a partial result: "12a" is not read as 12.
  const Case refused[] = {
      {"State:\tS (sleeping)\nPPid:\t1\n", "no Uid line"},
      {"State:\tS (sleeping)\nUid:\t0\t0\t0\t0\n", "no PPid line"},
      {"PPid:\t1\nUid:\t0\t0\t0\t0\n", "no State line"},
      {"State:\t\nPPid:\t1\nUid:\t0\t0\t0\t0\n", "an empty state"},
      {"State:\tR\nPPid:\tx\nUid:\t0\t0\t0\t0\n", "a parent that is no number"},
      {"State:\tR\nPPid:\t1\nUid:\t12a\t0\t0\t0\n", "a user with letters in it"},
      {"State:\tR\nPPid:\t1\nUids:\t0\n", "another line that starts alike"},
  };
  for (const auto& c : refused) EXPECT_EQ(statusIn(c.text), std::nullopt) << c.why;
  EXPECT_TRUE(hasEnded('Z'));
  EXPECT_TRUE(hasEnded('X'));
  EXPECT_FALSE(hasEnded('S'));
  // A stopped process can be continued, so it still counts as running.
  EXPECT_FALSE(hasEnded('T'));
}

class LinuxRunningAppsTest : public ::testing::Test {
 protected:
  // Each call builds a separate view for one user over the fixture's shared queue, watcher and
  // windows. Tests hold it in a local, so it is destroyed before the members it refers to.
  LinuxRunningApps appsOf(uid_t uid) {
    return LinuxRunningApps(queue_, exits_, windows_, {.uid = uid, .quitGraceSeconds = 5});
  }

  SerialQueue queue_{"in.corvella.marvane.test.apps"};
  PidfdExitWatcher exits_{queue_};
  FakeAppWindows windows_;
};

TEST_F(LinuxRunningAppsTest, ListsAChildWithItsExecutableAndStartTime) {
  const double before = static_cast<double>(::time(nullptr));
  SpawnedProgram child("/bin/sleep", {"60"});
  const double after = static_cast<double>(::time(nullptr));
  auto apps = appsOf(::getuid());

  const auto listed = apps.list();
  const RunningApp* app = findIn(listed, child.pid());
  ASSERT_NE(app, nullptr);
  // The path is compared in resolved form, as /bin is a link to /usr/bin on many systems and a
  // running program's path is reported with links followed.
  EXPECT_EQ(app->executable, std::filesystem::canonical("/bin/sleep"));
  EXPECT_EQ(app->parent, ::getpid());
  EXPECT_EQ(app->uid, ::getuid());
  EXPECT_EQ(app->startTicks, xpc::pinProcess(child.pid())->startTime);
  ASSERT_TRUE(app->launchDate.has_value());
  // The boot time is given in whole seconds, so a start date may lie up to a second early.
  EXPECT_GE(app->launchDate->secondsSince1970(), before - 1.0);
  // time() drops the fraction: a child started at 100.9 can come out later than an "after" of 100,
  // so a second is allowed on this side too.
  EXPECT_LE(app->launchDate->secondsSince1970(), after + 1.0);
  EXPECT_EQ(apps.find(child.pid()), *app);
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(),
                             [](const auto& a, const auto& b) { return a.pid < b.pid; }));
}

TEST_F(LinuxRunningAppsTest, LeavesOutOtherUsersAndProcessesThatHaveEnded) {
  ASSERT_EQ(::geteuid(), 0u) << "starting a process as another user needs root";
  SpawnedProgram other("/usr/bin/setpriv",
                       {"--reuid=65534", "--regid=65534", "--clear-groups", "/bin/sleep", "60"});
  SpawnedProgram ended("/bin/true", {});
  // setpriv takes on the other user before it runs sleep; a process that has ended but is not
  // reaped yet stays in /proc as a zombie.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  const auto settled = [&] {
    const auto sleeper = readProcess(other.pid(), std::nullopt);
    return sleeper && sleeper->uid == kNobody && hasExited(ended.pid());
  };
  while (!settled() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(settled());
  // Shows that the ended child still has its /proc entry, so its absence from the lists below
  // comes from its state and not from a missing directory.
  ASSERT_TRUE(std::filesystem::exists("/proc/" + std::to_string(ended.pid())));

  auto mine = appsOf(::getuid());
  EXPECT_EQ(findIn(mine.list(), other.pid()), nullptr);
  EXPECT_EQ(mine.find(other.pid()), std::nullopt);
  EXPECT_EQ(findIn(mine.list(), ended.pid()), nullptr);
  EXPECT_EQ(mine.find(ended.pid()), std::nullopt);

  // The same sleeper seen from its own user's side: this shows it was left out above because of
  // its uid, and that the filter now drops the test process instead.
  auto nobodys = appsOf(kNobody);
  const auto listed = nobodys.list();
  const RunningApp* app = findIn(listed, other.pid());
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->uid, kNobody);
  EXPECT_EQ(findIn(listed, ::getpid()), nullptr);
}

TEST_F(LinuxRunningAppsTest, TellsAnEndedProcessFromOneThatReusedItsPid) {
  auto apps = appsOf(::getuid());
  SpawnedProgram child("/bin/sleep", {"60"});
  const auto app = apps.find(child.pid());
  ASSERT_TRUE(app.has_value());
  EXPECT_FALSE(apps.isTerminated(*app));
  // Same pid, different start: if the child started at tick 5000, this copy says 4999 and stands
  // for a previous holder of the pid. It must count as ended although the pid is running.
  RunningApp earlier = *app;
  earlier.startTicks -= 1;
  EXPECT_TRUE(apps.isTerminated(earlier));
  child.stop(SIGKILL);
  EXPECT_TRUE(apps.isTerminated(*app));
}

TEST_F(LinuxRunningAppsTest, ReportsTheEndOfAProcessOnTheQueueOnce) {
  auto apps = appsOf(::getuid());
  SpawnedProgram child("/bin/sleep", {"60"});
  const auto app = apps.find(child.pid());
  ASSERT_TRUE(app.has_value());
  auto calls = std::make_shared<std::atomic<int>>(0);
  std::promise<bool> ended;
  const auto watch = apps.watchExit(*app, [&, calls] {
    // Only the first call sets the promise, since setting it twice would throw. A repeated report
    // shows up in the counter instead.
    if (calls->fetch_add(1) == 0) ended.set_value(queue_.isCurrent());
  });
  EXPECT_TRUE(static_cast<bool>(watch));
  ASSERT_EQ(::kill(child.pid(), SIGKILL), 0);
  auto future = ended.get_future();
  ASSERT_EQ(future.wait_for(kPatience), std::future_status::ready);
  EXPECT_TRUE(future.get());
  child.stop();
  // An empty task run through the serial queue lets anything queued earlier finish first, so a
  // second report already waiting there would be counted before the check.
  queue_.sync([] {});
  EXPECT_EQ(calls->load(), 1);
}

TEST_F(LinuxRunningAppsTest, ReportsAProcessThatHadAlreadyEndedAtOnce) {
  auto apps = appsOf(::getuid());
  SpawnedProgram child("/bin/sleep", {"60"});
  auto app = apps.find(child.pid());
  ASSERT_TRUE(app.has_value());
  RunningApp stale = *app;
  stale.startTicks += 1;  // as a process that had this pid before
  child.stop(SIGKILL);
  // Two ways to be gone: a process that really ended, and a start time that never matched the
  // pid's holder. Both must be reported, not left waiting for an exit that cannot come.
  for (const auto& gone : {*app, stale}) {
    std::promise<void> ended;
    // The returned watch is dropped straight away, and the callback is still expected to run.
    apps.watchExit(gone, [&] { ended.set_value(); });
    EXPECT_EQ(ended.get_future().wait_for(kPatience), std::future_status::ready);
  }
}

TEST_F(LinuxRunningAppsTest, ACancelledWatchNeverRuns) {
  auto apps = appsOf(::getuid());
  SpawnedProgram child("/bin/sleep", {"60"});
  const auto app = apps.find(child.pid());
  ASSERT_TRUE(app.has_value());
  std::atomic<bool> cancelledRan{false};
  const auto cancelled = apps.watchExit(*app, [&] { cancelledRan = true; });
  std::promise<void> ended;
  // The second watch on the same process shows that the exit was noticed, which gives the silence
  // of the first one meaning. It also shows that cancelling one watch leaves the other in place.
  const auto kept = apps.watchExit(*app, [&] { ended.set_value(); });
  cancelled.cancel();
  ASSERT_EQ(::kill(child.pid(), SIGKILL), 0);
  ASSERT_EQ(ended.get_future().wait_for(kPatience), std::future_status::ready);
  queue_.sync([] {});
  EXPECT_FALSE(cancelledRan);
  cancelled.cancel();  // harmless again, and after the end
}

TEST_F(LinuxRunningAppsTest, AStoppedWatcherTakesNoMoreWatches) {
  auto apps = appsOf(::getuid());
  SpawnedProgram child("/bin/sleep", {"60"});
  const auto app = apps.find(child.pid());
  ASSERT_TRUE(app.has_value());
  exits_.stop();
  std::atomic<bool> ran{false};
  const auto watch = apps.watchExit(*app, [&] { ran = true; });
  // An empty watch is how the caller learns that no callback will come, even when the process ends
  // later.
  EXPECT_FALSE(static_cast<bool>(watch));
  child.stop(SIGKILL);
  queue_.sync([] {});
  EXPECT_FALSE(ran);
  exits_.stop();  // idempotent
}

TEST_F(LinuxRunningAppsTest, HidesAndActivatesThroughTheWindowsOfARunningProcessOnly) {
  auto apps = appsOf(::getuid());
  SpawnedProgram child("/bin/sleep", {"60"});
  const auto app = apps.find(child.pid());
  ASSERT_TRUE(app.has_value());
  EXPECT_FALSE(apps.hide(*app));  // no window yet
  windows_.setWindows(child.pid(), 2);
  EXPECT_TRUE(apps.hide(*app));
  EXPECT_TRUE(apps.activate(*app));
  // Two entries come from two calls to hide, not from the two windows: the first call, which
  // returned false for want of a window, was recorded as well.
  EXPECT_EQ(windows_.hidden(), (std::vector<pid_t>{child.pid(), child.pid()}));
  EXPECT_EQ(windows_.activated(), std::vector<pid_t>{child.pid()});

  child.stop(SIGKILL);
  EXPECT_FALSE(apps.hide(*app));
  EXPECT_FALSE(apps.activate(*app));
  EXPECT_EQ(windows_.hidden().size(), 2u);  // an ended process's pid is not asked about
  EXPECT_EQ(windows_.activated().size(), 1u);
}

// The polite quit, driven by hand: the grace period passes only when the test says so.
class PoliteQuitTest : public ::testing::Test {
 protected:
  static constexpr double kGrace = 10;

  PoliteQuitTest() : executor_(clock_), exits_(executor_) {}

  LinuxRunningApps& apps() { return apps_; }

  ManualClock clock_;
  ManualExecutor executor_;
  PidfdExitWatcher exits_;
  FakeAppWindows windows_;
  // Declared last because it is built from the executor, the watcher and the windows, and so is
  // destroyed before them. No uid is given; the tests rely on the default covering children of the
  // user running them.
  LinuxRunningApps apps_{executor_, exits_, windows_, {.quitGraceSeconds = kGrace}};
};

TEST_F(PoliteQuitTest, AProcessThatIgnoresTheCloseRequestGetsSigtermAfterTheGracePeriod) {
  SpawnedProgram child("/bin/sleep", {"60"});
  const auto app = apps().find(child.pid());
  ASSERT_TRUE(app.has_value());
  windows_.setWindows(child.pid(), 1);

  apps().quit(*app);
  EXPECT_EQ(windows_.closeRequests(), std::vector<pid_t>{child.pid()});
  executor_.runUntilIdle();
  // Stops at 9.5 of the 10 seconds, where the child must still run; the next half second reaches
  // the limit exactly and brings the signal.
  executor_.advance(kGrace - 0.5);
  EXPECT_FALSE(hasExited(child.pid()));
  executor_.advance(0.5);
  // The manual clock does not govern the child's real death, so the test waits for its status.
  // That status also tells SIGTERM from a harsher signal.
  const auto status = child.waitStatus();
  ASSERT_TRUE(status && WIFSIGNALED(*status));
  EXPECT_EQ(WTERMSIG(*status), SIGTERM);
}

TEST_F(PoliteQuitTest, AProcessWithoutWindowsGetsSigtermAtOnce) {
  SpawnedProgram child("/bin/sleep", {"60"});
  const auto app = apps().find(child.pid());
  ASSERT_TRUE(app.has_value());

  apps().quit(*app);
  // The close request is made even here; finding no window to close is what skips the grace
  // period. The clock is never advanced, and no timer may be left behind.
  EXPECT_EQ(windows_.closeRequests(), std::vector<pid_t>{child.pid()});
  const auto status = child.waitStatus();
  ASSERT_TRUE(status && WIFSIGNALED(*status));
  EXPECT_EQ(WTERMSIG(*status), SIGTERM);
  EXPECT_EQ(executor_.activeTimers(), 0u);
}

TEST_F(PoliteQuitTest, StoppingCancelsTheSignalsStillWaiting) {
  SpawnedProgram child("/bin/sleep", {"60"});
  const auto app = apps().find(child.pid());
  ASSERT_TRUE(app.has_value());
  windows_.setWindows(child.pid(), 1);

  apps().quit(*app);
  apps_.stop();
  // Twenty seconds is well past the grace period, so a signal timer that survived the stop would
  // have fired by now.
  executor_.advance(kGrace * 2);
  EXPECT_FALSE(hasExited(child.pid()));
  apps().quit(*app);  // asks nothing more once stopped
  executor_.advance(kGrace * 2);
  EXPECT_FALSE(hasExited(child.pid()));
}

TEST_F(PoliteQuitTest, AProcessThatReusedThePidIsLeftAlone) {
  SpawnedProgram child("/bin/sleep", {"60"});
  auto app = apps().find(child.pid());
  ASSERT_TRUE(app.has_value());
  // The pid is given a window so that a close request would be recorded if one were made. The
  // start time has to be compared before the windows are asked, not just before the signal is
  // sent.
  windows_.setWindows(child.pid(), 1);
  RunningApp earlier = *app;
  earlier.startTicks -= 1;

  apps().quit(earlier);
  executor_.advance(kGrace * 2);
  EXPECT_TRUE(windows_.closeRequests().empty());
  EXPECT_FALSE(hasExited(child.pid()));
}

}  // namespace
}  // namespace platform::desktop
