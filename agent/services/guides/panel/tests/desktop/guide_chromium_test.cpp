// The guide panel and the browser apps on a private display of the test's own (Xvfb with
// openbox) with Debian's Chromium, through the real desktop layers: the running applications,
// the desktop entries and the launcher, the X11 window list and the GTK window host. Chromium
// is opened at a local page through the browser apps; the panel appears beside its window,
// follows it when it moves, hides while another application is in front, shows again when the
// browser comes back, and closes when its step is done. Then Chromium is quit and started again
// through the browser apps. Skipped where Chromium, Xvfb or openbox are missing; every wait is
// bounded.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "agent/services/guides/pages/browser_apps.hpp"
#include "agent/services/guides/panel/guide_coordinator.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/desktop_reader_settings.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/backends/glib_executor.hpp"
#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/desktop/app_identity_gio.hpp"
#include "platform/desktop/app_identity_linux.hpp"
#include "platform/desktop/apps_exit_watcher.hpp"
#include "platform/desktop/apps_linux.hpp"
#include "platform/desktop/launcher_spawn.hpp"
#include "platform/desktop/windows_by_process.hpp"
#include "platform/desktop/x11_windows.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/testing/private_window_manager.hpp"
#include "platform/testing/private_x_server.hpp"

// Xlib last: its macros would clash with the names above.
#include <X11/Xlib.h>
#undef None
#undef Bool
#undef KeyPress

namespace MarvaneGuides {
namespace {

namespace fs = std::filesystem;
namespace desktop = platform::desktop;
using MacBrowsers::LockedBrowser;

const fs::path kChromium = "/usr/lib/chromium/chromium";
constexpr std::string_view kChrome = "com.google.Chrome";

// GTK keeps its display until the process ends, so the server lives as long as the process;
// wide enough for a browser window and the panel beside it.
platform::fixtures::PrivateXServer& wideServer() {
  static platform::fixtures::PrivateXServer server("1280x800x24");
  return server;
}

class GuideChromiumTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!fs::exists(kChromium) || !platform::fixtures::PrivateXServer::installed() ||
        !platform::fixtures::PrivateWindowManager::installed())
      return;
    setenv("NO_AT_BRIDGE", "1", 1);
    if (wideServer().display().empty()) return;
    manager_ = std::make_unique<platform::fixtures::PrivateWindowManager>(wideServer().display());
    fonts_ = std::make_unique<ui::backends::FontLibrary>();
  }
  static void TearDownTestSuite() {
    fonts_.reset();
    manager_.reset();
  }

  void SetUp() override {
    if (!fs::exists(kChromium)) GTEST_SKIP() << "Chromium is not installed";
    if (manager_ == nullptr) GTEST_SKIP() << "Xvfb or openbox is not installed, or did not start";
    ASSERT_TRUE(manager_->ready()) << "openbox did not take the screen";
    display_ = wideServer().display();
    root_ = fs::path("/tmp") / ("guides-e2e-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "home");
    fs::create_directories(root_ / "share/applications");
    // Chromium started by the launcher inherits these.
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("HOME", (root_ / "home").c_str(), 1);
    writeEntry();
    std::ofstream(root_ / "page.html")
        << "<!doctype html><title>Guide test</title><body style='background:#2255aa'>";

    measurer_ = std::make_unique<ui::backends::PangoTextMeasurer>(*fonts_);
    renderer_ = std::make_unique<ui::backends::CairoRenderer>(
        *fonts_, platform::Logger(sink_, "test", "render"));
    host_ = std::make_unique<ui::backends::GtkWindowHost>(
        display_, ui::HostOptions{.text = measurer_.get(), .haptics = &haptics_}, *renderer_,
        &noDesktopSettings_);
    auto x11 = desktop::X11Windows::open({.display = display_});
    ASSERT_TRUE(x11) << x11.error().detail;
    x11_ = std::move(*x11);
    exits_ = std::make_unique<desktop::PidfdExitWatcher>(main_);
    byProcess_ = std::make_unique<desktop::WindowsByProcess>(*x11_);
    apps_ = std::make_unique<desktop::LinuxRunningApps>(main_, *exits_, *byProcess_,
                                                        desktop::LinuxRunningApps::Options{});
    entries_ = std::make_unique<desktop::GioDesktopEntries>(clock_,
                                                            std::vector<fs::path>{root_ / "share"});
    identities_ = std::make_unique<desktop::LinuxAppIdentities>(reader_, *entries_, *byProcess_);
    launcher_ = std::make_unique<desktop::SpawnLauncher>(*entries_, *exits_);
    appWindows_ = std::make_unique<AppWindows>(AppWindows::Seams{.apps = *apps_,
                                                                 .identities = *identities_,
                                                                 .windows = *x11_,
                                                                 .host = *host_,
                                                                 .ownPid = ::getpid(),
                                                                 .bringForward = [] {}});
    browsers_ = std::make_unique<BrowserApps>(BrowserApps::Seams{
        .main = main_,
        .clock = clock_,
        .apps = *apps_,
        .identities = *identities_,
        .launcher = *launcher_,
        .home = root_ / "home",
        .user = "tester",
        .root = root_,
        .enrolled = [](platform::Date) { return false; },
        .log = platform::Logger(sink_, "in.corvella.marvane.agent", "browsers")});
  }

  void TearDown() override {
    coordinator_.reset();
    browsers_.reset();
    if (apps_) endChromium();
    appWindows_.reset();
    launcher_.reset();
    identities_.reset();
    entries_.reset();
    if (apps_) apps_->stop();
    apps_.reset();
    byProcess_.reset();
    exits_.reset();
    x11_.reset();
    host_.reset();
    renderer_.reset();
    measurer_.reset();
    if (!root_.empty()) fs::remove_all(root_);
  }

  // A desktop entry for Chromium under the test's data folder: its own profile, no sandbox as
  // root, a small window in the top-left corner.
  void writeEntry() {
    std::string exec = kChromium.string() + " --user-data-dir=" + (root_ / "profile").string() +
                       " --no-first-run --no-default-browser-check --disable-background-networking"
                       " --disable-component-update --disable-sync --disable-default-apps"
                       " --disable-gpu --password-store=basic --window-position=0,0"
                       " --window-size=640,480";
    if (::geteuid() == 0) exec += " --no-sandbox --test-type";
    std::ofstream(root_ / "share/applications/chromium.desktop")
        << "[Desktop Entry]\nType=Application\nName=Chromium\nExec=" << exec
        << " %U\nStartupWMClass=chromium\n";
  }

  // Pumps the interface thread (GTK and the main queue) until `done` or `seconds` have gone.
  template <class Done>
  bool pumpUntil(Done done, double seconds = 20) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      host_->pump(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  std::optional<desktop::WindowId> chromiumWindow() {
    const auto pids = browsers_->runningInstances(LockedBrowser::chrome);
    for (const auto& w : x11_->windows())
      for (const auto& app : pids)
        if (w.owner && w.owner->pid == app.pid && w.onScreen && w.frame.width >= 300) return w.id;
    return std::nullopt;
  }

  void startChromium() {
    ASSERT_TRUE(browsers_->open("file://" + (root_ / "page.html").string(), LockedBrowser::chrome))
        << "the launcher did not start Chromium";
    ASSERT_TRUE(pumpUntil([&] { return chromiumWindow().has_value(); }, 30))
        << "Chromium's window never showed";
  }

  void endChromium() {
    for (const auto& app : browsers_ ? browsers_->runningInstances(LockedBrowser::chrome)
                                     : std::vector<desktop::RunningApp>{})
      ::kill(app.pid, SIGKILL);
    for (const auto& app : apps_->list())
      if (app.executable == kChromium) ::kill(app.pid, SIGKILL);
  }

  static inline std::unique_ptr<platform::fixtures::PrivateWindowManager> manager_;
  static inline std::unique_ptr<ui::backends::FontLibrary> fonts_;
  std::string display_;
  fs::path root_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  platform::SystemClock clock_;
  ui::backends::GlibExecutor main_;
  ui::testkit::RecordingHaptics haptics_;
  ui::backends::DesktopReaderSettings noDesktopSettings_{nullptr, nullptr};
  std::unique_ptr<ui::backends::PangoTextMeasurer> measurer_;
  std::unique_ptr<ui::backends::CairoRenderer> renderer_;
  std::unique_ptr<ui::backends::GtkWindowHost> host_;
  std::unique_ptr<desktop::X11Windows> x11_;
  std::unique_ptr<desktop::PidfdExitWatcher> exits_;
  std::unique_ptr<desktop::WindowsByProcess> byProcess_;
  std::unique_ptr<desktop::LinuxRunningApps> apps_;
  std::unique_ptr<desktop::GioDesktopEntries> entries_;
  platform::codesign::CodeIdentityReader reader_{{}};
  std::unique_ptr<desktop::LinuxAppIdentities> identities_;
  std::unique_ptr<desktop::SpawnLauncher> launcher_;
  std::unique_ptr<AppWindows> appWindows_;
  std::unique_ptr<BrowserApps> browsers_;
  std::unique_ptr<GuideCoordinator> coordinator_;
};

TEST_F(GuideChromiumTest, ThePanelStandsBesideChromiumFollowsItHidesAndCloses) {
  startChromium();
  coordinator_ = std::make_unique<GuideCoordinator>(GuideCoordinator::Seams{
      .panel = {*host_, *appWindows_, *apps_, main_}, .announcer = nullptr});
  ASSERT_TRUE(pumpUntil([&] { return appWindows_->isFrontmost(kChrome); }))
      << "Chromium never came to the front";
  coordinator_->show(ui::View(ui::Color::hex(0xEE8800)).frame(std::nullopt, 260.0),
                     std::string(kChrome), "Marvane guide", true, [] {});
  GuidePanel& panel = coordinator_->panel();
  const auto beside = [&] {
    const auto target = appWindows_->targetFrame(kChrome);
    if (!target || !panel.window() || !panel.isVisible()) return false;
    const ui::Rect f = host_->frame(*panel.window());
    return f.x == target->maxX() + GuidePlacement::margin && f.y == target->minY() &&
           f.height == 260;
  };
  ASSERT_TRUE(pumpUntil(beside)) << "the panel never stood beside the browser";
  const ui::Rect first = host_->frame(*panel.window());
  if (std::getenv("MARVANE_UI_SHOTS") != nullptr) {
    // The panel fades in: the picture is taken once it has drawn.
    pumpUntil([] { return false; }, 0.6);
    ui::backends::xtest::keepScreenShot(display_, "guide-panel-beside-chromium");
  }

  // Chromium's window moves: the panel follows it.
  Display* x = XOpenDisplay(display_.c_str());
  ASSERT_NE(x, nullptr);
  XMoveWindow(x, *chromiumWindow(), 120, 150);
  XSync(x, False);
  const auto moved = [&] {
    const auto target = appWindows_->targetFrame(kChrome);
    return target && target->minX() >= 100;
  };
  EXPECT_TRUE(pumpUntil(moved)) << "the browser's window did not move";
  const auto t = appWindows_->targetFrame(kChrome);
  const ui::Rect now = panel.window() ? host_->frame(*panel.window()) : ui::Rect{};
  ASSERT_TRUE(pumpUntil([&] { return beside() && host_->frame(*panel.window()) != first; }))
      << "the panel did not follow the browser: target " << (t ? t->x : -1) << ","
      << (t ? t->y : -1) << " " << (t ? t->width : -1) << "x" << (t ? t->height : -1) << " panel "
      << now.x << "," << now.y << " first " << first.x << "," << first.y;

  // Another application comes to the front: the panel hides, and comes back with the browser.
  const ::Window other =
      XCreateSimpleWindow(x, DefaultRootWindow(x), 700, 100, 400, 300, 0, 0, 0x22AA22);
  XMapWindow(x, other);
  XSync(x, False);
  ASSERT_TRUE(pumpUntil([&] { return !appWindows_->isFrontmost(kChrome); }))
      << "the other window never took the front";
  EXPECT_TRUE(pumpUntil([&] { return !panel.isVisible(); })) << "the panel stayed up";
  EXPECT_TRUE(panel.isShowing());
  x11_->activate(*chromiumWindow());
  EXPECT_TRUE(pumpUntil(beside)) << "the panel did not come back with the browser";

  // The step is done: the panel shows its done state for a moment and goes.
  bool gone = false;
  coordinator_->finish(0.5, std::nullopt, false, [&] { gone = true; });
  EXPECT_TRUE(pumpUntil([&] { return gone && !panel.isShowing(); }, 5));
  XDestroyWindow(x, other);
  XCloseDisplay(x);
}

TEST_F(GuideChromiumTest, ChromiumQuitsAndStartsAgainThroughTheLayers) {
  startChromium();
  const auto before = browsers_->runningInstances(LockedBrowser::chrome);
  ASSERT_EQ(before.size(), 1u);
  std::optional<BrowserApps::ReopenOutcome> outcome;
  browsers_->reopen(LockedBrowser::chrome, [&](BrowserApps::ReopenOutcome o) { outcome = o; });
  ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }, 30)) << "the reopen never ended";
  EXPECT_EQ(outcome, BrowserApps::ReopenOutcome::reopened);
  EXPECT_TRUE(apps_->isTerminated(before[0])) << "the old instance still runs";
  ASSERT_TRUE(pumpUntil([&] { return chromiumWindow().has_value(); }, 30))
      << "Chromium did not come back";
  const auto after = browsers_->runningInstances(LockedBrowser::chrome);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_NE(after[0], before[0]);
  // It was started with the words that bring the last session back.
  std::ifstream cmdline("/proc/" + std::to_string(after[0].pid) + "/cmdline");
  const std::string words(std::istreambuf_iterator<char>(cmdline), {});
  EXPECT_NE(words.find("--restore-last-session"), std::string::npos);
}

}  // namespace
}  // namespace MarvaneGuides
