#pragma once

// What the rest tests on a real desktop stand on: the window host's private X server with
// openbox managing it, the host itself, and the desktop's own window list and clock, made for
// each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "agent/ui/backends/glib_executor.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/desktop/x11_windows.hpp"
#include "platform/testing/private_window_manager.hpp"

namespace MarvaneRest::testing {

class RestDesktopTest : public ui::backends::xtest::GtkHostTest {
 protected:
  static void SetUpTestSuite() {
    GtkHostTest::SetUpTestSuite();
    if (platform::fixtures::PrivateWindowManager::installed())
      manager_ = std::make_unique<platform::fixtures::PrivateWindowManager>(server_->display());
  }
  static void TearDownTestSuite() {
    manager_.reset();
    GtkHostTest::TearDownTestSuite();
  }
  // Skips without openbox; otherwise the host and the desktop's window list are up.
  void SetUp() override {
    if (manager_ == nullptr) GTEST_SKIP() << "openbox is not on this machine";
    ASSERT_TRUE(manager_->ready()) << "openbox did not take the screen";
    GtkHostTest::SetUp();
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

  static inline std::unique_ptr<platform::fixtures::PrivateWindowManager> manager_;
  ui::backends::GlibExecutor main_;
  platform::SystemClock clock_;
  std::unique_ptr<platform::desktop::X11Windows> desktop_;
};

}  // namespace MarvaneRest::testing
