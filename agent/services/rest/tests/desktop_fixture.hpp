#pragma once

// What the rest tests on a real desktop stand on: the window host's private X server with
// openbox managing it, the host itself, and the desktop's own window list and clock, made for
// each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "agent/services/rest/front_app.hpp"
#include "agent/ui/backends/glib_executor.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/desktop/apps_exit_watcher.hpp"
#include "platform/desktop/apps_linux.hpp"
#include "platform/desktop/testing/fake_app_identities.hpp"
#include "platform/desktop/windows_by_process.hpp"
#include "platform/desktop/x11_windows.hpp"
#include "platform/testing/private_window_manager.hpp"

namespace MarvaneRest::testing {

// The desktop's running programs, asked to quit politely, with the identities a test gives them.
struct DesktopApps {
  DesktopApps(platform::Executor& main, platform::desktop::Windows& windows)
      : exits(main),
        byProcess(windows),
        apps(main, exits, byProcess, {.quitGraceSeconds = 3}),
        front(windows, apps, identities) {}
  platform::desktop::PidfdExitWatcher exits;
  platform::desktop::WindowsByProcess byProcess;
  platform::desktop::LinuxRunningApps apps;
  platform::desktop::FakeAppIdentities identities;
  FrontApps front;
};

class RestDesktopTest : public ui::backends::xtest::GtkHostWithWindowManagerTest {
 protected:
  // Skips without openbox; otherwise the host and the desktop's window list are up.
  void SetUp() override {
    GtkHostWithWindowManagerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auto desktop = platform::desktop::X11Windows::open({server_->display()});
    ASSERT_TRUE(desktop) << desktop.error().detail;
    desktop_ = std::move(*desktop);
  }
  void TearDown() override {
    if (desktop_) desktop_->stop();
    GtkHostTest::TearDown();
  }
  std::string colourAt(int x, int y) {
    return ui::backends::xtest::screenImage(server_->display()).pixel(x, y).hex();
  }

  ui::backends::GlibExecutor main_;
  platform::SystemClock clock_;
  std::unique_ptr<platform::desktop::X11Windows> desktop_;
};

}  // namespace MarvaneRest::testing
