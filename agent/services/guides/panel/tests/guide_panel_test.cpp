// The guide panel and its coordinator against the window host's and the desktop layers'
// fakes: it opens beside the target's main window and follows it, hides while another
// application is in front, is reused in place for the same guide, stops following once
// dragged, closes when the target quits after it was seen running, remembers an Escape until
// the target has left the front, and the coordinator's delayed close with its bounded wait.

#include <gtest/gtest.h>

#include "agent/services/guides/panel/door_guide_panel.hpp"
#include "agent/services/guides/panel/guide_coordinator.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_app_identities.hpp"
#include "platform/desktop/testing/fake_running_apps.hpp"
#include "platform/desktop/testing/fake_windows.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneGuides {
namespace {

namespace desktop = platform::desktop;
using MarvaneDesign::MVWideGuidePhase;

constexpr std::string_view kChrome = "com.google.Chrome";
constexpr pid_t kBrowserPid = 100, kEditorPid = 200, kOwnPid = 300;
constexpr desktop::WindowId kBrowserWindow = 1, kEditorWindow = 2, kOwnWindow = 3;

desktop::WindowInfo windowOf(desktop::WindowId id, pid_t pid, desktop::Rect frame) {
  desktop::WindowInfo w;
  w.id = id;
  w.owner = desktop::WindowOwner{pid, desktop::WindowOwner::Source::server};
  w.frame = frame;
  w.onScreen = true;
  return w;
}

// Content of a known height.
ui::View content(double height) {
  return ui::View(ui::Color::hex(0x336699)).frame(std::nullopt, height);
}

class GuidePanelTest : public ::testing::Test {
 protected:
  GuidePanelTest() {
    apps_.start({.pid = kBrowserPid, .parent = 1, .startTicks = 1});
    identities_.set(kBrowserPid, {.identifier = std::string(kChrome)});
    apps_.start({.pid = kEditorPid, .parent = 1, .startTicks = 2});
    identities_.set(kEditorPid, {.identifier = "org.gnome.TextEditor"});
    browserAt({100, 100, 800, 600});
    desktop_.setActive(kBrowserWindow);
  }
  void browserAt(desktop::Rect frame) {
    desktop_.setWindows({windowOf(kBrowserWindow, kBrowserPid, frame),
                         windowOf(kEditorWindow, kEditorPid, {600, 300, 500, 400}),
                         windowOf(kOwnWindow, kOwnPid, {0, 0, 10, 10})});
  }
  GuidePanel& panel() { return coordinator_.panel(); }
  ui::Rect panelFrame() { return host_.frame(*panel().window()); }
  // Lets the timers run for `seconds`, laying the panel's content out as a frame would.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      if (panel().window()) host_.frameOf(*panel().window(), 0);
      main_.advance(0.1);
    }
  }
  void show(bool whileInFront, double height = 300) {
    coordinator_.show(content(height), std::string(kChrome), "Marvane guide", whileInFront,
                      [this] { ++closed_; });
  }

  platform::ManualClock clock_;
  platform::ManualExecutor main_{clock_};
  desktop::FakeRunningApps apps_{main_};
  desktop::FakeAppIdentities identities_;
  desktop::FakeWindows desktop_;
  ui::testkit::Fixture fixture_;
  ui::testkit::FakeWindowHost host_{fixture_.options({0, 0}),
                                    {{0, {0, 0, 1440, 900}, {0, 25, 1440, 875}}}};
  bool ownComesForward_ = true;
  int broughtForward_ = 0;
  AppWindows appWindows_{{.apps = apps_,
                          .identities = identities_,
                          .windows = desktop_,
                          .host = host_,
                          .ownPid = kOwnPid,
                          .bringForward = [this] {
                            ++broughtForward_;
                            if (ownComesForward_) desktop_.setActive(kOwnWindow);
                          }}};
  GuideCoordinator coordinator_{
      {.panel = {host_, appWindows_, apps_, main_}, .announcer = &fixture_.announcer}};
  int closed_ = 0;
};

TEST_F(GuidePanelTest, OpensBesideTheTargetAtItsContentsHeightAndFollowsIt) {
  show(false, 300);
  ASSERT_TRUE(panel().window());
  const auto& spec = host_.window(*panel().window()).spec;
  EXPECT_EQ(spec.kind, ui::WindowKind::popup);
  EXPECT_FALSE(spec.activates);
  EXPECT_EQ(panelFrame(), (ui::Rect{916, 100, 340, 300}));
  EXPECT_TRUE(panel().isVisible());
  EXPECT_TRUE(panel().onRight());

  browserAt({300, 200, 600, 500});
  run(0.5);
  EXPECT_EQ(panelFrame(), (ui::Rect{916, 200, 340, 300}));
  // Its content grows: the window takes the new height, once, keeping its top.
  coordinator_.show(content(380), std::string(kChrome), "Marvane guide", false, [] {});
  run(0.2);
  EXPECT_EQ(panelFrame(), (ui::Rect{916, 200, 340, 380}));
}

TEST_F(GuidePanelTest, ShowingTheSameGuideAgainSwapsItInPlace) {
  show(false);
  const auto window = panel().window();
  host_.moveByUser(*window, {40, 500, 340, 300});
  int oldCalls = 0, newCalls = 0;
  coordinator_.show(content(300), std::string(kChrome), "Marvane guide", false,
                    [&] { ++newCalls; });
  EXPECT_EQ(panel().window(), window);
  EXPECT_EQ(panelFrame().origin(), (ui::Point{40, 500}));
  // Another application's guide closes the old window first, without its onClose.
  coordinator_.show(content(300), "org.gnome.TextEditor", "Marvane guide", false, [] {});
  EXPECT_NE(panel().window(), window);
  run(0.2);  // the old window fades out, then closes
  EXPECT_FALSE(host_.isOpen(*window));
  EXPECT_EQ(oldCalls + newCalls + closed_, 0);
}

TEST_F(GuidePanelTest, ADraggedPanelStaysWhereItWasPut) {
  show(false);
  host_.moveByUser(*panel().window(), {40, 500, 340, 300});
  browserAt({300, 200, 600, 500});
  run(1);
  EXPECT_EQ(panelFrame(), (ui::Rect{40, 500, 340, 300}));
}

TEST_F(GuidePanelTest, ItsOwnMovesToldLateAreNotTheUsers) {
  show(false);
  // The desktop tells of the panel's own placement after it happened.
  host_.moveByUser(*panel().window(), panelFrame());
  browserAt({300, 200, 600, 500});
  run(0.5);
  EXPECT_EQ(panelFrame().origin(), (ui::Point{916, 200}));
}

TEST_F(GuidePanelTest, WhileInFrontItHidesWhenAnotherApplicationComesForward) {
  show(true);
  EXPECT_TRUE(panel().isVisible());
  desktop_.setActive(kEditorWindow);
  run(0.5);
  EXPECT_FALSE(panel().isVisible());
  EXPECT_TRUE(panel().isShowing());
  desktop_.setActive(kBrowserWindow);
  run(0.5);
  EXPECT_TRUE(panel().isVisible());
  // The target quitting never closes a panel that follows the front.
  apps_.end(kBrowserPid);
  run(1);
  EXPECT_TRUE(panel().isShowing());
  EXPECT_EQ(closed_, 0);
}

TEST_F(GuidePanelTest, OpenedWhileAnotherApplicationIsInFrontItWaitsOut) {
  desktop_.setActive(kEditorWindow);
  show(true);
  EXPECT_TRUE(panel().isShowing());
  EXPECT_FALSE(panel().isVisible());
}

TEST_F(GuidePanelTest, TheTargetQuittingClosesItOnlyAfterItWasSeenRunning) {
  apps_.end(kBrowserPid);
  show(false);
  run(1);
  EXPECT_TRUE(panel().isShowing()) << "never seen running";
  apps_.start({.pid = kBrowserPid, .parent = 1, .startTicks = 5});
  run(0.5);
  apps_.end(kBrowserPid);
  main_.runUntilIdle();  // the exit watch, before any tick
  EXPECT_FALSE(panel().isShowing());
  EXPECT_EQ(closed_, 1);
  run(1);
  EXPECT_EQ(closed_, 1);
}

TEST_F(GuidePanelTest, EscapeIsRememberedUntilTheTargetLeavesTheFront) {
  show(true);
  // The window manager refuses the agent the front: the browser stays in front.
  ownComesForward_ = false;
  panel().escape();
  EXPECT_EQ(broughtForward_, 1);
  run(1);
  EXPECT_FALSE(panel().isVisible()) << "shown again while the Escape holds";
  desktop_.setActive(kEditorWindow);
  run(0.5);
  desktop_.setActive(kBrowserWindow);
  run(0.5);
  EXPECT_TRUE(panel().isVisible());
  EXPECT_EQ(closed_, 0);
  // A panel that does not follow the front closes on Escape and says so.
  show(false);
  panel().escape();
  EXPECT_FALSE(panel().isShowing());
  EXPECT_EQ(closed_, 1);
}

TEST_F(GuidePanelTest, FinishShowsTheDoneStateThenCloses) {
  show(true);
  bool gone = false;
  coordinator_.finish(2.5, "Chrome is protected", false, [&] { gone = true; });
  coordinator_.finish(0.1, std::nullopt, false, [] { FAIL() << "the second finish ran"; });
  EXPECT_EQ(coordinator_.phase(), MVWideGuidePhase::done);
  EXPECT_EQ(fixture_.announcer.announced.size(), 1u);
  // The done state stays on screen while the user goes elsewhere.
  desktop_.setActive(kEditorWindow);
  run(2);
  EXPECT_TRUE(panel().isVisible());
  EXPECT_FALSE(gone);
  run(0.6);
  EXPECT_TRUE(gone);
  EXPECT_FALSE(panel().isShowing());
  EXPECT_FALSE(coordinator_.isLeaving());
  EXPECT_EQ(closed_, 0);
}

TEST_F(GuidePanelTest, StopDuringTheDelayCancelsTheClose) {
  show(false);
  bool gone = false;
  coordinator_.finish(2.5, std::nullopt, false, [&] { gone = true; });
  run(1);
  coordinator_.stop();
  EXPECT_EQ(coordinator_.phase(), MVWideGuidePhase::waiting);
  EXPECT_FALSE(panel().isShowing());
  run(3);
  EXPECT_FALSE(gone);
  EXPECT_EQ(closed_, 0);
}

TEST_F(GuidePanelTest, TheWaitForTheAgentToComeForwardIsBounded) {
  show(false);
  ownComesForward_ = false;
  bool gone = false;
  coordinator_.finish(1, std::nullopt, true, [&] { gone = true; });
  run(6);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(coordinator_.isLeaving());
  run(6);
  EXPECT_TRUE(gone) << "still waiting after the limit";
  EXPECT_FALSE(panel().isShowing());

  // When the agent does come forward, it closes at once.
  show(false);
  ownComesForward_ = true;
  gone = false;
  coordinator_.finish(1, std::nullopt, true, [&] { gone = true; });
  run(1.1);
  EXPECT_TRUE(gone);
}

TEST_F(GuidePanelTest, TheDoorWatchsGuideShowsTheDoorGuideAndLeavesSayingSo) {
  const MarvaneCore::StringTable table;
  DoorGuidePanel guide(
      {.coordinator = coordinator_, .words = BrowsersWords(table), .icon = nullptr});
  int closedByItself = 0;
  guide.show(
      MacBrowsers::LockedBrowser::chrome, {MacBrowsers::BrowserDoor::Ask::add}, false,
      [](MarvaneRest::DoorGuideAction) {}, [&] { ++closedByItself; });
  EXPECT_TRUE(guide.isShowing());
  EXPECT_EQ(panel().bundleID(), std::string(kChrome));
  bool gone = false;
  guide.leave(2.5, [&] { gone = true; });
  EXPECT_TRUE(guide.isLeaving());
  ASSERT_EQ(fixture_.announcer.announced.size(), 1u);
  EXPECT_EQ(fixture_.announcer.announced[0].first, "Chrome is protected");
  run(2.7);
  EXPECT_TRUE(gone);
  EXPECT_FALSE(guide.isShowing());
  EXPECT_EQ(closedByItself, 0);
}

}  // namespace
}  // namespace MarvaneGuides
