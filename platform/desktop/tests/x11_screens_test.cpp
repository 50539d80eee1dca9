// Screens and their usable areas: the choice of work area (a table), and the monitors and
// panels of a real X server with openbox.

#include "platform/desktop/internal/x11_screens.hpp"

#include <X11/extensions/Xrandr.h>
#include <gtest/gtest.h>

#include "platform/desktop/tests/x11_test_desktop.hpp"
#include "platform/desktop/x11_windows.hpp"

namespace platform::desktop::xtest {
namespace {

// Checks the pure choice of work area, with no X server: of the areas given, the one sharing the
// most pixels with the monitor wins, and the result is that area clipped to the monitor.
TEST(UsableArea, TheWorkAreaThatCoversMostOfTheMonitorCutToIt) {
  const Rect left{0, 0, 1000, 800}, right{1000, 0, 1000, 800};
  struct Case {
    const char* name;
    Rect monitor;
    std::vector<Rect> areas;
    Rect usable;
  };
  // In the second case the area spans x 0 to 2000 and y 30 to 800; cut to the right monitor, which
  // starts at x 1000, it leaves {1000, 30, 1000, 770}. In the last case the areas cover 10,000 and
  // 760,000 pixels of the monitor, so the second wins although it comes later.
  const Case cases[] = {
      {"no work area: the whole monitor", left, {}, left},
      {"one desktop-wide area, cut to each monitor",
       right,
       {{0, 30, 2000, 770}},
       {1000, 30, 1000, 770}},
      {"per-monitor areas: the one on this monitor",
       right,
       {{0, 30, 1000, 770}, {1000, 0, 1000, 760}},
       {1000, 0, 1000, 760}},
      {"an area that misses the monitor counts for nothing", left, {{1000, 0, 1000, 800}}, left},
      {"the larger share wins", left, {{0, 0, 100, 100}, {0, 40, 1000, 760}}, {0, 40, 1000, 760}},
  };
  for (const auto& c : cases) EXPECT_EQ(x11::usableArea(c.monitor, c.areas), c.usable) << c.name;
}

class X11ScreensTest : public X11BackendTest<X11Windows> {
 protected:
  // The server lives for the whole suite, so monitors left behind would show up in the next test.
  // They must go before the base class closes the connection that joinScreen uses; a skipped test
  // never made app_.
  void TearDown() override {
    if (app_) joinScreen();
    X11BackendTest::TearDown();
  }
  // Splits the screen into two monitors side by side, the left one on the real output.
  void splitScreen() {
    Display* d = app_->display();
    Window root = DefaultRootWindow(d);
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(d, root);
    ASSERT_NE(resources, nullptr);
    ASSERT_GT(resources->noutput, 0);
    RROutput output = resources->outputs[0];
    XRRMonitorInfo* leftMonitor = XRRAllocateMonitor(d, 1);
    leftMonitor->name = app_->atom("LEFT");
    leftMonitor->primary = True;
    leftMonitor->x = 0;
    leftMonitor->y = 0;
    leftMonitor->width = 320;
    leftMonitor->height = 480;
    // Giving the real output to LEFT makes the server drop the monitor it had made for that output
    // by itself. RIGHT is allocated with no outputs and exists by its geometry alone.
    leftMonitor->outputs[0] = output;
    XRRSetMonitor(d, root, leftMonitor);
    XRRMonitorInfo* rightMonitor = XRRAllocateMonitor(d, 0);
    rightMonitor->name = app_->atom("RIGHT");
    rightMonitor->x = 320;
    rightMonitor->y = 0;
    rightMonitor->width = 320;
    rightMonitor->height = 480;
    XRRSetMonitor(d, root, rightMonitor);
    XFree(leftMonitor);
    XFree(rightMonitor);
    XRRFreeScreenResources(resources);
    // The back end has its own connection, so both requests must have been handled by the server
    // before it is asked for the screens.
    XSync(d, False);
  }
  // Takes away the monitors the test made, leaving the server's own.
  void joinScreen() {
    Display* d = app_->display();
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(d, DefaultRootWindow(d), False, &count);
    for (int i = 0; i < count; ++i) {
      // Matching by name makes a second call harmless: TearDown runs this again after a test that
      // has already joined the screen.
      if (monitors[i].name == app_->atom("LEFT") || monitors[i].name == app_->atom("RIGHT"))
        XRRDeleteMonitor(d, DefaultRootWindow(d), monitors[i].name);
    }
    XRRFreeMonitors(monitors);
    XSync(d, False);
  }

  // Kept by the fixture, which stops the back end before it goes, so that an event delivered
  // while a failed check ends the test early finds it still there.
  Received<WindowEvent> events_;
};

TEST_F(X11ScreensTest, OneMonitorIsOneScreenOfTheWholeArea) {
  const auto screens = backend_->screens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0].frame, (Rect{0, 0, 640, 480}));
  EXPECT_EQ(screens[0].usable, screens[0].frame);
  EXPECT_FALSE(screens[0].name.empty());
}

TEST_F(X11ScreensTest, APanelsReservedStripIsNotUsableAndItsArrivalIsReported) {
  ASSERT_TRUE(backend_->start(queue_, [this](const WindowEvent& e) { events_.add(e); }));
  // The strut reserves the top 30 of 480 rows, which leaves 450 rows starting at y 30.
  app_->open({.place = {0, 0, 640, 30}, .title = "panel", .types = {"DOCK"}, .strutTop = 30});
  ASSERT_TRUE(eventually([&] { return !events_.only<ScreensChanged>().empty(); }));
  const auto screens = backend_->screens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0].usable, (Rect{0, 30, 640, 450}));
  backend_->stop();
}

// Follows ids through three layouts: whole screen, split in two, then LEFT alone, and back to
// whole.
TEST_F(X11ScreensTest, MonitorsKeepTheirIdsAsOthersComeAndGo) {
  const std::uint32_t whole = backend_->screens().at(0).id;
  ASSERT_TRUE(backend_->start(queue_, [this](const WindowEvent& e) { events_.add(e); }));
  splitScreen();
  EXPECT_TRUE(eventually([&] { return !events_.only<ScreensChanged>().empty(); }));
  auto screens = backend_->screens();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[0].name, "LEFT");
  EXPECT_TRUE(screens[0].primary);
  EXPECT_EQ(screens[0].frame, (Rect{0, 0, 320, 480}));
  EXPECT_EQ(screens[1].name, "RIGHT");
  EXPECT_EQ(screens[1].frame, (Rect{320, 0, 320, 480}));
  EXPECT_EQ(screens[1].usable, screens[1].frame);
  const std::uint32_t left = screens[0].id, right = screens[1].id;
  EXPECT_NE(left, right);

  XRRDeleteMonitor(app_->display(), DefaultRootWindow(app_->display()), app_->atom("RIGHT"));
  XSync(app_->display(), False);
  // Read straight after the sync, without waiting for a notice, so the answer must already reflect
  // the deletion.
  screens = backend_->screens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0].id, left);
  joinScreen();
  // The server's own monitor was absent during the split, yet must come back under its earlier id.
  EXPECT_EQ(backend_->screens().at(0).id, whole);
}

}  // namespace
}  // namespace platform::desktop::xtest
