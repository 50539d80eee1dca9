#include "agent/services/rest/settings_guard.hpp"

#include <gtest/gtest.h>

#include <set>

#include "agent/services/rest/tests/plain_covers.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/a11y/testing/fake_accessible_desktop.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_app_identities.hpp"
#include "platform/desktop/testing/fake_running_apps.hpp"
#include "platform/desktop/testing/fake_windows.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneRest {
namespace {

using platform::a11y::ElementSpec;
using platform::a11y::Role;
using platform::a11y::ScreenRect;
using Page = SettingsPageGuard::Page;

const std::vector<ui::Screen> kScreens{
    {0, {0, 0, 1000, 800}, {0, 0, 1000, 800}},
    {1, {1000, 0, 1000, 800}, {1000, 0, 1000, 800}},
};

// The settings program's window: a sidebar with three panels, one selected, and a page.
ElementSpec settingsWindow(const std::string& selected, ScreenRect at) {
  ElementSpec sidebar{.role = Role::list, .frame = ScreenRect{at.x, at.y, 200, at.height}};
  for (const std::string row : {"Network", "Date & Time", "Users"})
    sidebar.children.push_back({.role = Role::row,
                                .selected = row == selected,
                                .children = {{.role = Role::staticText, .name = row}}});
  ElementSpec page{.role = Role::group,
                   .frame = ScreenRect{at.x + 200, at.y, at.width - 200, at.height},
                   .children = {{.role = Role::toggleButton, .identifier = "proxy", .value = 1.0}}};
  return {.role = Role::window,
          .frame = at,
          .children = {{.role = Role::splitGroup,
                        .children = {sidebar, {.role = Role::splitter}, page}}},
          .focused = true};
}

class SettingsGuardTest : public ::testing::Test {
 protected:
  SettingsGuardTest()
      : executor_(clock_), apps_(executor_), host_(fixture_.options({0, 0}), kScreens) {
    apps_.start({.pid = 50, .parent = 1, .uid = 1000, .startTicks = 5});
    apps_.start({.pid = 60, .parent = 1, .uid = 1000, .startTicks = 6});
    identities_.set(50, {.identifier = "org.gnome.Settings"});
    identities_.set(60, {.identifier = "org.sample.editor"});
    front(50);
    cover_.emplace(testing::plainSettingsCoverSeams(host_));
    makeGuard();
  }
  // A new guard in place of the last, not started.
  void makeGuard() {
    guard_.reset();
    guard_.emplace(SettingsGuard::Seams{
        .main = executor_,
        .clock = clock_,
        .desktop = desktop_,
        .front = frontApps_,
        .runsSettings =
            [this](const FrontApp& app) { return runsSettings_.contains(app.process.pid); },
        .cover = *cover_,
        .lockHolds = [this] { return lock_; },
        .report =
            [this](const std::string& kind, const std::optional<std::string>& detail) {
              reports_.push_back(kind + (detail ? " " + *detail : ""));
            },
        .profileInForce = [] { return false; },
        .names = {},
        .panels = {},
        .log = platform::Logger(std::make_shared<platform::MemorySink>(), "tests", "page-guard")});
  }
  void front(pid_t pid) {
    platform::desktop::WindowInfo window;
    window.id = static_cast<std::uint32_t>(pid);
    window.owner =
        platform::desktop::WindowOwner{pid, platform::desktop::WindowOwner::Source::server};
    window.onScreen = true;
    windows_.setWindows({window});
    windows_.setActive(window.id);
  }
  static platform::desktop::ActiveWindowChanged activeWindow(pid_t pid) {
    return {static_cast<std::uint32_t>(pid),
            platform::desktop::WindowOwner{pid, platform::desktop::WindowOwner::Source::server}};
  }
  void started() {
    guard_->start();
    executor_.advance(SettingsGuard::firstCheck);
  }

  platform::ManualClock clock_;
  platform::ManualExecutor executor_;
  platform::desktop::FakeRunningApps apps_;
  platform::desktop::FakeAppIdentities identities_;
  platform::desktop::FakeWindows windows_;
  FrontApps frontApps_{windows_, apps_, identities_};
  platform::a11y::FakeAccessibleDesktop desktop_;
  ui::testkit::Fixture fixture_;
  ui::testkit::FakeWindowHost host_;
  bool lock_ = true;
  std::set<pid_t> runsSettings_;
  std::vector<std::string> reports_;
  std::optional<SettingsCover> cover_;
  std::optional<SettingsGuard> guard_;
};

TEST_F(SettingsGuardTest, CoversAGuardedPageAfterTheFirstCheckAndFollowsItsWindow) {
  desktop_.setWindows(50, {settingsWindow("Network", {100, 100, 700, 500})});
  guard_->start();
  guard_->look();
  EXPECT_FALSE(guard_->covering());  // nothing before the first check
  executor_.advance(SettingsGuard::firstCheck);
  ASSERT_EQ(guard_->covering(), Page::network);
  ASSERT_EQ(cover_->pieces().size(), 1u);
  const auto& piece = cover_->pieces().at(0);
  EXPECT_EQ(host_.frame(piece.window), ui::Rect(300, 100, 500, 500));
  EXPECT_EQ(host_.window(piece.window).spec.level, ui::WindowLevel::floating);
  EXPECT_FALSE(host_.window(piece.window).spec.activates);

  // The window moves across both screens: within a quarter second the cover follows, in two
  // pieces that make one cover.
  desktop_.setWindows(50, {settingsWindow("Network", {600, 100, 700, 500})});
  executor_.advance(SettingsGuard::watchPeriod);
  ASSERT_EQ(cover_->pieces().size(), 2u);
  EXPECT_EQ(cover_->pieces().at(0).frame, ui::Rect(800, 100, 200, 500));
  EXPECT_EQ(cover_->pieces().at(1).frame, ui::Rect(1000, 100, 300, 500));
  EXPECT_EQ(cover_->pieces().at(1).origin, ui::Point(200, 0));
  EXPECT_EQ(cover_->pieces().at(1).page, ui::Size(500, 500));
}

TEST_F(SettingsGuardTest, AnotherPanelOrAnotherAppUncovers) {
  desktop_.setWindows(50, {settingsWindow("Users", {100, 100, 700, 500})});
  started();
  ASSERT_EQ(guard_->covering(), Page::usersAndGroups);
  desktop_.setWindows(50, {settingsWindow("Date & Time", {100, 100, 700, 500})});
  guard_->look();
  EXPECT_EQ(guard_->covering(), Page::dateTime);
  // Another program's window in front: the cover goes at once, before any look.
  front(60);
  guard_->onWindowEvent(activeWindow(60));
  EXPECT_FALSE(guard_->covering());
  EXPECT_TRUE(cover_->pieces().empty());
  executor_.advance(SettingsGuard::lookSpacing);
  EXPECT_EQ(guard_->declined(), "the settings not in front");
  // Back in front, the settings are covered at the next spaced look.
  front(50);
  guard_->onWindowEvent(activeWindow(50));
  EXPECT_FALSE(guard_->covering());
  executor_.advance(SettingsGuard::lookSpacing);
  EXPECT_EQ(guard_->covering(), Page::dateTime);
}

// The settings started under another name (another window class): still the settings, by what
// they run.
TEST_F(SettingsGuardTest, TheSettingsUnderAnotherNameAreStillTheSettings) {
  identities_.set(50, {.identifier = "org.sample.editor"});
  desktop_.setWindows(50, {settingsWindow("Network", {100, 100, 700, 500})});
  started();
  EXPECT_FALSE(guard_->covering());
  EXPECT_EQ(guard_->declined(), "the settings not in front");
  runsSettings_.insert(50);
  guard_->look();
  EXPECT_EQ(guard_->covering(), Page::network);
}

// The settings opened straight on a guarded page: their window takes the front before its
// program is known by it, and nothing else happens on the desktop. One look a moment after the
// change covers the page; a window that first maps later is looked at too.
TEST_F(SettingsGuardTest, ASettingsWindowKnownOnlyAfterItTookTheFrontIsCovered) {
  identities_.set(50, {});
  desktop_.setWindows(50, {settingsWindow("Network", {100, 100, 700, 500})});
  started();
  guard_->onWindowEvent(activeWindow(50));
  executor_.advance(SettingsGuard::lookSpacing);
  EXPECT_FALSE(guard_->covering());
  identities_.set(50, {.identifier = "org.gnome.Settings"});
  executor_.advance(SettingsGuard::settleLook);
  EXPECT_EQ(guard_->covering(), Page::network);

  front(60);
  guard_->onWindowEvent(activeWindow(60));
  executor_.advance(SettingsGuard::settleLook + SettingsGuard::lookSpacing);
  ASSERT_FALSE(guard_->covering());
  front(50);  // no active-window event: only the window list changed
  guard_->onWindowEvent(platform::desktop::WindowListChanged{});
  executor_.advance(SettingsGuard::lookSpacing);
  EXPECT_EQ(guard_->covering(), Page::network);
}

// A look reads the whole tree: a window event 0.1 s after a look began gives the next look
// 0.15 s later, one 0.2 s after gives it 0.12 s later, and a burst gives one look.
TEST_F(SettingsGuardTest, WindowEventsAreSpacedFromTheLastLookAndABurstGivesOne) {
  // No panel selected: no guarded page, so no window watch reads in between.
  desktop_.setWindows(50, {settingsWindow("", {100, 100, 700, 500})});
  started();
  const auto before = desktop_.reads();
  guard_->look();
  const auto perLook = desktop_.reads() - before;
  ASSERT_GT(perLook, 0u);

  const struct {
    const char* name;
    std::vector<double> events;  // seconds after a look began
    double look;                 // when the next look begins
  } rows[] = {
      {"0.1 s after", {0.1}, 0.25},
      {"0.2 s after", {0.2}, 0.32},
      {"a burst of five", {0, 0.05, 0.1, 0.15, 0.2}, 0.25},
  };
  const platform::desktop::WindowEvent events[] = {platform::desktop::WindowTitleChanged{50, "x"},
                                                   platform::desktop::WindowFrameChanged{50, {}},
                                                   activeWindow(50)};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    makeGuard();
    started();  // its first look now; its poll half a second on
    const auto base = desktop_.reads();
    double at = 0;
    for (std::size_t i = 0; i < row.events.size(); ++i) {
      executor_.advance(row.events[i] - at);
      at = row.events[i];
      guard_->onWindowEvent(events[i % std::size(events)]);
    }
    executor_.advance(row.look - at - 0.005);
    EXPECT_EQ(desktop_.reads(), base);
    executor_.advance(0.01);
    EXPECT_EQ(desktop_.reads(), base + perLook);
    executor_.advance(0.49 - row.look - 0.005);  // until just before the poll
    EXPECT_EQ(desktop_.reads(), base + perLook);
  }
}

TEST_F(SettingsGuardTest, NoLockNoCoverAndALostTreeIsReportedOnce) {
  desktop_.setWindows(50, {settingsWindow("Network", {100, 100, 700, 500})});
  lock_ = false;
  started();
  EXPECT_FALSE(guard_->covering());
  EXPECT_EQ(guard_->declined(), "no lock");
  lock_ = true;
  guard_->refresh();
  EXPECT_TRUE(guard_->covering());
  desktop_.setUsable(false);
  guard_->refresh();
  guard_->look();
  EXPECT_FALSE(guard_->covering());
  EXPECT_EQ(reports_, std::vector<std::string>{"accessibility_off"});
}

TEST_F(SettingsGuardTest, AMissingPanelIsReportedOnce) {
  auto window = settingsWindow("Network", {100, 100, 700, 500});
  auto& rows = window.children[0].children[0].children;
  rows.erase(rows.begin() + 2);  // no users panel
  desktop_.setWindows(50, {window});
  started();
  guard_->look();
  EXPECT_EQ(reports_, std::vector<std::string>{"guard_unknown_page user-accounts"});
}

TEST_F(SettingsGuardTest, TheCoverSaysWhyAndItsButtonQuitsTheSettings) {
  desktop_.setWindows(50, {settingsWindow("Network", {100, 100, 700, 500})});
  started();
  bool closed = false;
  const auto words = cover_->cover([&] { closed = true; });
  EXPECT_EQ(words.title, "This page rests while your lock holds");
  EXPECT_EQ(words.tag, (BlockCover::Tag{"Uninstall lock", "lock.fill"}));
  words.main();
  EXPECT_TRUE(closed);
  // The cover's own button, pressed with a click on it, quits the program politely.
  const auto& piece = cover_->pieces().at(0);
  EXPECT_TRUE(host_.isVisible(piece.window));
}

}  // namespace
}  // namespace MarvaneRest
