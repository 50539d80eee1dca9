// The settings guard for real: under a private Xvfb with openbox, a session bus with the
// accessibility bus on it, and a small GTK window of named widgets in a process of its own that
// stands in for the settings program. The guard reads the window through the accessibility bus,
// covers its guarded page (not its sidebar) and follows the window when it moves.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include "agent/services/rest/front_app.hpp"
#include "agent/services/rest/settings_cover.hpp"
#include "agent/services/rest/settings_guard.hpp"
#include "agent/services/rest/tests/desktop_fixture.hpp"
#include "agent/services/rest/tests/plain_covers.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "platform/a11y/atspi_desktop.hpp"
#include "platform/desktop/apps_exit_watcher.hpp"
#include "platform/desktop/apps_linux.hpp"
#include "platform/desktop/testing/fake_app_identities.hpp"
#include "platform/desktop/windows_by_process.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/testing/child_process.hpp"
#include "platform/testing/private_bus.hpp"

namespace MarvaneRest {
namespace {

using platform::fixtures::ChildProcess;
using platform::fixtures::PrivateBus;

constexpr const char* kLauncher = "/usr/libexec/at-spi-bus-launcher";

class SettingsGuardX11Test : public testing::RestDesktopTest {
 protected:
  void SetUp() override {
    if (!PrivateBus::installed()) GTEST_SKIP() << "dbus-daemon is not on this machine";
    if (::access(kLauncher, X_OK) != 0) GTEST_SKIP() << "the accessibility bus is not installed";
    RestDesktopTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_ = std::make_unique<PrivateBus>();
    ASSERT_TRUE(session_->running()) << "dbus-daemon did not start";
    const std::vector<std::pair<std::string, std::string>> environment = {
        {"DISPLAY", server_->display()}, {"DBUS_SESSION_BUS_ADDRESS", session_->address()}};
    launcher_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{kLauncher, "--launch-immediately"},
        ChildProcess::Options{.environment = environment, .quiet = true});
    auto windowEnvironment = environment;
    windowEnvironment.push_back({"NO_AT_BRIDGE", "0"});
    settings_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{MARVANE_A11Y_TEST_WINDOW, "Settings"},
        ChildProcess::Options{.environment = windowEnvironment, .quiet = true});
    reader_.emplace(
        platform::Logger(sink_, "test", "a11y"),
        platform::a11y::AtspiDesktop::Options{.sessionBusAddress = session_->address()});
    // The accessibility bus, the window's process and its registration on the bus all start
    // here: on a loaded machine that takes longer than a window's mapping.
    pumpUntil([&] { return reader_->focusedWindow(settings_->pid()) != nullptr; }, 40);
    ASSERT_NE(reader_->focusedWindow(settings_->pid()), nullptr)
        << "the window never showed on the accessibility bus";
  }
  void TearDown() override {
    guard_.reset();
    cover_.reset();
    settings_.reset();
    reader_.reset();
    launcher_.reset();
    session_.reset();
    RestDesktopTest::TearDown();
  }

  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  std::unique_ptr<PrivateBus> session_;
  std::unique_ptr<ChildProcess> launcher_, settings_;
  std::optional<platform::a11y::AtspiDesktop> reader_;
  std::optional<SettingsCover> cover_;
  std::optional<SettingsGuard> guard_;
};

TEST_F(SettingsGuardX11Test, CoversTheGuardedPageAndFollowsItsWindow) {
  testing::DesktopApps programs(main_, *desktop_);
  programs.identities.set(settings_->pid(), {.identifier = "org.gnome.Settings"});
  auto& front = programs.front;
  pumpUntil([&] { return front.front().has_value(); });
  ASSERT_TRUE(front.front()) << "the settings window never took the front";

  cover_.emplace(testing::plainSettingsCoverSeams(*windows_));
  SettingsGuard::Seams seams{.main = main_,
                             .clock = clock_,
                             .desktop = *reader_,
                             .front = front,
                             .runsSettings = [](const FrontApp&) { return false; },
                             .cover = *cover_,
                             .lockHolds = [] { return true; },
                             .report = [](const std::string&, const std::optional<std::string>&) {},
                             .profileInForce = [] { return false; },
                             .names = {},
                             .panels = {},
                             .log = platform::Logger(sink_, "test", "page-guard")};
  seams.names.app = "Another";  // the window's switch names the product: keep it out of the way
  seams.panels.panels = {{"network", {"pane.network"}}};
  guard_.emplace(std::move(seams));
  guard_->start();
  pumpUntil([&] { return guard_->covering().has_value() && windows_->framesDrawn() > 0; });
  ASSERT_EQ(guard_->covering(), SettingsPageGuard::Page::network);
  ASSERT_EQ(cover_->pieces().size(), 1u);
  const auto first = cover_->pieces().begin()->second.frame;
  EXPECT_GT(first.minX(), 40 + 100) << "the sidebar stays uncovered";
  EXPECT_NEAR(first.maxX(), 40 + 480, 2);
  windows_->runFor(0.5);
  EXPECT_EQ(colourAt(static_cast<int>(first.minX()) + 6, static_cast<int>(first.maxY()) - 6),
            "#17141F");
  EXPECT_NE(colourAt(60, 60), "#17141F");
  ui::backends::xtest::keepScreenShot(server_->display(), "rest-settings-cover");

  // While it stands the cover holds the keyboard, so keys typed as a person never reach the
  // page; another program that asks it to close or unmaps it sees it come back.
  Display* display = XOpenDisplay(server_->display().c_str());
  ASSERT_NE(display, nullptr);
  const auto keyboardTaken = [&] {
    const int status = XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync,
                                     GrabModeAsync, CurrentTime);
    if (status == GrabSuccess) XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
    return status == AlreadyGrabbed;
  };
  EXPECT_TRUE(keyboardTaken());
  const auto coverWindow = windows_->systemWindowIds().at(0);
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = coverWindow;
  close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, coverWindow, False, NoEventMask, &close);
  XUnmapWindow(display, coverWindow);
  XSync(display, False);
  windows_->runFor(0.3);
  pumpUntil([&] {
    XWindowAttributes a{};
    return XGetWindowAttributes(display, coverWindow, &a) != 0 && a.map_state == IsViewable &&
           keyboardTaken();
  });
  XWindowAttributes shown{};
  EXPECT_TRUE(XGetWindowAttributes(display, coverWindow, &shown) != 0 &&
              shown.map_state == IsViewable);
  EXPECT_TRUE(keyboardTaken());
  ASSERT_EQ(cover_->pieces().size(), 1u);

  // The window moves: the cover follows.
  const auto window = desktop_->activeWindow();
  ASSERT_TRUE(window);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = *window;
  event.xclient.message_type = XInternAtom(display, "_NET_MOVERESIZE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = (1 << 8) | (1 << 9) | 10;  // x and y, from a tool
  event.xclient.data.l[1] = 200;
  event.xclient.data.l[2] = 120;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display, False);
  pumpUntil([&] {
    return !cover_->pieces().empty() &&
           cover_->pieces().begin()->second.frame.minY() > first.minY();
  });
  ASSERT_FALSE(cover_->pieces().empty());
  const auto moved = cover_->pieces().begin()->second.frame;
  EXPECT_GT(moved.minX(), first.minX());
  EXPECT_GT(moved.minY(), first.minY());
  EXPECT_EQ(moved.height, first.height);
  // Past the screen's right edge the page is covered up to the edge.
  EXPECT_EQ(moved.maxX(), windows_->screens().at(0).frame.maxX());
  windows_->runFor(0.5);
  EXPECT_EQ(colourAt(static_cast<int>(moved.minX()) + 6, static_cast<int>(moved.maxY()) - 6),
            "#17141F");
  ui::backends::xtest::keepScreenShot(server_->display(), "rest-settings-cover-moved");
  XCloseDisplay(display);
}

}  // namespace
}  // namespace MarvaneRest
