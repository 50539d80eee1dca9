// The running applications and their identities on a real desktop: a private X server with
// openbox, an application of the test's own with a window (apps_window_helper), and the
// window back end answering the running applications through WindowsByProcess.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <memory>
#include <string>

#include "platform/clock/system_clock.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/desktop/app_identity_gio.hpp"
#include "platform/desktop/app_identity_linux.hpp"
#include "platform/desktop/apps_linux.hpp"
#include "platform/desktop/tests/desktop_files.hpp"
#include "platform/desktop/tests/x11_test_desktop.hpp"
#include "platform/desktop/windows_by_process.hpp"
#include "platform/desktop/x11_windows.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/tools/testing/spawned_program.hpp"

namespace platform::desktop {
namespace {

// The catalogue's clock: its wall time against the folders' file times.
const SystemClock entriesClock;

using tools::SpawnedProgram;

// Real processes and a real X server, but hand-moved time: the grace before the signal runs on
// executor_, so a test steps through its ten seconds without waiting for them.
class RunningAppsOnX11Test : public xtest::X11BackendTest<X11Windows> {
 protected:
  static constexpr double kGrace = 10;

  void SetUp() override {
    xtest::X11BackendTest<X11Windows>::SetUp();
    // A skip or fatal failure in the base SetUp ends only that function, so it has to be looked at
    // here before *backend_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    appWindows_ = std::make_unique<WindowsByProcess>(*backend_);
    exits_ = std::make_unique<PidfdExitWatcher>(executor_);
    apps_ = std::make_unique<LinuxRunningApps>(
        executor_, *exits_, *appWindows_, LinuxRunningApps::Options{.quitGraceSeconds = kGrace});
  }
  // Takes things down in the reverse of SetUp: apps_ was given references to exits_ and
  // appWindows_, and appWindows_ one to the back end. It runs after a skipped SetUp too, where the
  // pointers are still null and reset() does nothing.
  void TearDown() override {
    apps_.reset();
    exits_.reset();
    appWindows_.reset();
    xtest::X11BackendTest<X11Windows>::TearDown();
  }

  // The helper application, once its window is shown and its process listed.
  std::unique_ptr<SpawnedProgram> startHelper(const std::string& mode, RunningApp& app) {
    auto helper = std::make_unique<SpawnedProgram>(
        MARVANE_APPS_WINDOW_HELPER, std::vector<std::string>{server_->display(), mode});
    EXPECT_EQ(helper->line(), "ready");
    // The helper's "ready" comes from its own connection to the server; the back end may hear of
    // the window later, so its list is polled.
    EXPECT_TRUE(xtest::eventually([&] { return !backend_->windowsOf(helper->pid()).empty(); }));
    // If the process is not found, the empty RunningApp makes the pid check below fail, and no
    // empty optional is read. The checks are EXPECT because ASSERT cannot stand in a function that
    // returns a value.
    app = apps_->find(helper->pid()).value_or(RunningApp{});
    EXPECT_EQ(app.pid, helper->pid());
    return helper;
  }

  ManualClock entriesClock;
  ManualExecutor executor_{entriesClock};
  std::unique_ptr<WindowsByProcess> appWindows_;
  std::unique_ptr<PidfdExitWatcher> exits_;
  std::unique_ptr<LinuxRunningApps> apps_;
};

TEST_F(RunningAppsOnX11Test, AnApplicationThatIgnoresTheCloseRequestGetsSigtermAfterTheGrace) {
  RunningApp app;
  const auto helper = startHelper("stubborn", app);
  apps_->quit(app);
  // Read before the clock moves, so the close request is known to have arrived ahead of the
  // signal. At 9.5 seconds the helper must still run; the last half second completes the 10.
  EXPECT_EQ(helper->line(), "asked to close");
  executor_.advance(kGrace - 0.5);
  EXPECT_FALSE(apps_->isTerminated(app));
  executor_.advance(0.5);
  const auto status = helper->waitStatus();
  // The status may be missing, and WTERMSIG has a meaning only for a process that a signal ended.
  ASSERT_TRUE(status && WIFSIGNALED(*status));
  EXPECT_EQ(WTERMSIG(*status), SIGTERM);
}

TEST_F(RunningAppsOnX11Test, AnApplicationThatClosesWhenAskedNeedsNoSignal) {
  RunningApp app;
  const auto helper = startHelper("obliging", app);
  apps_->quit(app);
  // No time has been advanced yet, so the signal is not due and the exit with 0 is the helper's
  // own answer to the request.
  const auto status = helper->waitStatus();
  ASSERT_TRUE(status && WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  executor_.advance(kGrace);  // the signal then finds the process gone
}

TEST_F(RunningAppsOnX11Test, HidingMinimisesItsWindowAndActivatingBringsItBack) {
  RunningApp app;
  const auto helper = startHelper("stubborn", app);
  // front() relies on startHelper having seen the window listed. The id is kept to follow the same
  // window through both steps.
  const auto window = backend_->windowsOf(helper->pid()).front().id;
  ASSERT_TRUE(apps_->hide(app));
  EXPECT_TRUE(xtest::eventually([&] { return !backend_->window(window)->onScreen; }));
  ASSERT_TRUE(apps_->activate(app));
  EXPECT_TRUE(xtest::eventually([&] { return backend_->activeWindow() == window; }));
  // The window manager names the window active before the server has mapped it again.
  EXPECT_TRUE(xtest::eventually([&] { return backend_->window(window)->onScreen; }));
}

TEST_F(RunningAppsOnX11Test, ItsWindowsClassNamesItsDesktopEntry) {
  fs::testing::TemporaryFolder data;
  // The entry's command is /bin/true, not the helper's program, so the link between them is the
  // class "Stubborn" that the helper sets on its window. The expected identifier is the file's
  // name without ".desktop".
  testing::writeDesktopFile(
      data.path(), "org.example.Stubborn.desktop",
      testing::applicationEntry("Stubborn", "/bin/true", "StartupWMClass=Stubborn\n"));
  RunningApp app;
  const auto helper = startHelper("stubborn", app);
  codesign::testing::TeamKey key;
  codesign::CodeIdentityReader reader(key.pinned());
  GioDesktopEntries entries(entriesClock, {data.path()});
  LinuxAppIdentities identities(reader, entries, *appWindows_);
  const auto identity = identities.identify(app);
  ASSERT_TRUE(identity.has_value());
  EXPECT_EQ(identity->identifier, "org.example.Stubborn");
  EXPECT_EQ(identity->established, AppIdentity::Established::windowClass);
}

}  // namespace
}  // namespace platform::desktop
