// Popups, covers and panels through GTK on a private Xvfb with openbox, beside windows of
// the test's own application: a blocking cover stays above a full-screen window raised after
// it and holds the keyboard until it is ordered out; a panel placed beside another
// application's window follows it as it moves (through the desktop layer's window events),
// is left out of the desktop layer's screen pictures by its id, and leaves the keyboard
// where it was when clicked; a dock taking a strip of the screen changes the usable area and
// the host says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/popup_placement.hpp"
#include "platform/desktop/x11_capture.hpp"
#include "platform/desktop/x11_windows.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/testing/private_window_manager.hpp"

// Xlib last (the test application's header brings it): its macros would clash with the names
// above.
#include "platform/desktop/tests/x11_test_desktop.hpp"
#undef KeyPress

namespace ui::backends {
namespace {

using platform::desktop::xtest::TestApp;
using xtest::Person;

Rect pointsOf(const platform::desktop::Rect& r) {
  return {double(r.x), double(r.y), double(r.width), double(r.height)};
}

class GtkPanelsTest : public xtest::GtkHostWithWindowManagerTest {
 protected:
  void SetUp() override {
    GtkHostWithWindowManagerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    app_ = std::make_unique<TestApp>(server_->display());
  }
  void TearDown() override {
    xtest::GtkHostTest::TearDown();
    app_.reset();
  }
  // The host's windows in the server's stacking order, bottom first, as indexes; -1 absent.
  int stackIndex(unsigned long window) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(app_->display(), DefaultRootWindow(app_->display()), &root, &parent, &children,
               &count);
    int at = -1;
    for (unsigned i = 0; i < count; ++i)
      if (children[i] == window) at = static_cast<int>(i);
    if (children) XFree(children);
    return at;
  }
  bool keyboardTaken() {
    const int status = XGrabKeyboard(app_->display(), DefaultRootWindow(app_->display()), False,
                                     GrabModeAsync, GrabModeAsync, CurrentTime);
    if (status == GrabSuccess) XUngrabKeyboard(app_->display(), CurrentTime);
    XSync(app_->display(), False);
    return status == AlreadyGrabbed;
  }
  // A window's 32-bit number `property`, if it has one.
  std::optional<std::uint32_t> numberOf(unsigned long window, const char* property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<std::uint32_t> number;
    if (XGetWindowProperty(app_->display(), window, app_->atom(property), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data != nullptr && count == 1)
      number = static_cast<std::uint32_t>(*reinterpret_cast<unsigned long*>(data) & 0xFFFFFFFF);
    if (data != nullptr) XFree(data);
    return number;
  }
  double opacityOf(unsigned long window) {
    return numberOf(window, "_NET_WM_WINDOW_OPACITY").value_or(0xFFFFFFFF) / double(0xFFFFFFFF);
  }
  std::string colourAt(Point p) {
    return xtest::screenImage(server_->display())
        .pixel(static_cast<int>(p.x), static_cast<int>(p.y))
        .hex();
  }

  std::unique_ptr<TestApp> app_;
};

TEST_F(GtkPanelsTest, ABlockingCoverStaysAboveAFullScreenWindowAndHoldsTheKeyboard) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  int taps = 0;
  const auto covers = coverScreens(
      *windows_,
      [&](const Screen&) {
        return View(ZStack(
            {Color::hex(0xCC2200),
             Button("Quit", [&] { ++taps; }).modifier(keyboardShortcut({.key = "Return"}))}));
      },
      WindowLevel::screenSaver, CoverKind::blocking);
  ASSERT_EQ(covers.size(), 1u);
  pumpUntil([&] { return windows_->framesDrawn() > 0 && keyboardTaken(); });
  ASSERT_TRUE(keyboardTaken());
  const unsigned long cover = windows_->systemWindowIds().at(0);

  // Another application comes up full-screen after the cover and takes the front.
  const unsigned long full = app_->open(
      {.place = {0, 0, 640, 480}, .title = "full", .colour = 0x22AA22, .states = {"FULLSCREEN"}});
  app_->askToActivate(full);
  XRaiseWindow(app_->display(), app_->frameOf(full));
  XSync(app_->display(), False);
  pumpUntil([&] { return stackIndex(cover) > stackIndex(app_->frameOf(full)); });
  windows_->runFor(0.2);
  EXPECT_GT(stackIndex(cover), stackIndex(app_->frameOf(full)));
  EXPECT_EQ(colourAt({320, 30}), "#CC2200");
  xtest::keepScreenShot(server_->display(), "cover-above-full-screen");

  // Return reaches the cover's button while the grab holds, whoever has the focus.
  person.key(XK_Return);
  pumpUntil([&] { return taps == 1; });
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(app_->keysPressed(full).empty());

  // Ordered out, the cover lets go of the keyboard and shows what it covered; ordered in
  // again it holds it once more.
  windows_->orderOut(covers[0]);
  EXPECT_FALSE(windows_->isVisible(covers[0]));
  EXPECT_TRUE(windows_->isOpen(covers[0]));
  pumpUntil([&] { return !keyboardTaken(); });
  EXPECT_FALSE(keyboardTaken());
  pumpUntil([&] { return colourAt({320, 30}) == "#22AA22"; });
  EXPECT_EQ(colourAt({320, 30}), "#22AA22");
  windows_->orderFront(covers[0]);
  pumpUntil([&] { return keyboardTaken() && colourAt({320, 30}) == "#CC2200"; });
  EXPECT_TRUE(keyboardTaken());
  EXPECT_EQ(colourAt({320, 30}), "#CC2200");
  person.key(XK_Return);
  pumpUntil([&] { return taps == 2; });
  EXPECT_EQ(taps, 2);
}

// Any program on the display can ask a window to close, or unmap, move, lower or destroy it:
// a blocking cover refuses the first and undoes the others, and holds the keyboard again.
TEST_F(GtkPanelsTest, ABlockingCoverStandsAgainstOtherProgramsOnTheDisplay) {
  const auto covers = coverScreens(
      *windows_, [](const Screen&) { return View(Color::hex(0xCC2200)); }, WindowLevel::screenSaver,
      CoverKind::blocking);
  ASSERT_EQ(covers.size(), 1u);
  pumpUntil([&] { return windows_->framesDrawn() > 0 && keyboardTaken(); });
  Display* other = app_->display();
  const auto cover = [&] { return windows_->systemWindowIds().at(0); };
  const auto standing = [&] {
    XWindowAttributes a{};
    XSync(other, False);
    return XGetWindowAttributes(other, cover(), &a) != 0 && a.map_state == IsViewable && a.x == 0 &&
           a.y == 0 && keyboardTaken() && colourAt({320, 30}) == "#CC2200";
  };
  pumpUntil([&] { return standing(); }, 5);
  ASSERT_TRUE(standing());

  struct Attack {
    const char* name;
    std::function<void(unsigned long)> run;
  };
  const Attack attacks[] = {
      {"asked to close",
       [&](unsigned long window) {
         XEvent e{};
         e.xclient.type = ClientMessage;
         e.xclient.window = window;
         e.xclient.message_type = app_->atom("WM_PROTOCOLS");
         e.xclient.format = 32;
         e.xclient.data.l[0] = static_cast<long>(app_->atom("WM_DELETE_WINDOW"));
         e.xclient.data.l[1] = CurrentTime;
         XSendEvent(other, window, False, NoEventMask, &e);
       }},
      {"unmapped", [&](unsigned long window) { XUnmapWindow(other, window); }},
      {"moved away", [&](unsigned long window) { XMoveWindow(other, window, 300, 200); }},
      {"lowered under a window",
       [&](unsigned long window) {
         const unsigned long w =
             app_->open({.place = {0, 0, 640, 480}, .title = "over", .colour = 0x22AA22});
         XLowerWindow(other, window);
         XRaiseWindow(other, app_->frameOf(w));
       }},
      {"destroyed", [&](unsigned long window) { XDestroyWindow(other, window); }},
  };
  for (const auto& attack : attacks) {
    attack.run(cover());
    XSync(other, False);
    windows_->runFor(0.3);
    pumpUntil([&] { return standing(); }, 5);
    EXPECT_TRUE(standing()) << attack.name;
    EXPECT_TRUE(windows_->isOpen(covers[0])) << attack.name;
  }
  xtest::keepScreenShot(server_->display(), "cover-stands");
  // Its owner still closes it.
  windows_->close(covers[0]);
  pumpUntil([&] { return !keyboardTaken(); });
  EXPECT_FALSE(keyboardTaken());
}

// A window that does not hold its place, destroyed by another program, is closed as if asked
// to, and the host goes on.
TEST_F(GtkPanelsTest, AWindowDestroyedByAnotherProgramIsClosed) {
  const WindowId id = windows_->open(View(Color::hex(0x2244CC)), {.title = "plain"});
  pumpUntil([&] { return windows_->framesDrawn() > 0; });
  XDestroyWindow(app_->display(), windows_->systemWindowIds().at(0));
  XSync(app_->display(), False);
  pumpUntil([&] { return !windows_->isOpen(id); }, 5);
  EXPECT_FALSE(windows_->isOpen(id));
  const WindowId next = windows_->open(View(Color::hex(0x2244CC)), {.title = "next"});
  pumpUntil([&] { return windows_->framesDrawn() > 1; });
  EXPECT_TRUE(windows_->isOpen(next));
}

TEST_F(GtkPanelsTest, APanelFollowsTheWindowItStandsBesideAndStaysOutOfPictures) {
  auto capture = platform::desktop::X11ScreenCapture::open({server_->display()});
  ASSERT_TRUE(capture) << capture.error().detail;
  auto desktop = platform::desktop::X11Windows::open({server_->display()});
  ASSERT_TRUE(desktop) << desktop.error().detail;
  const auto desktopScreens = (*desktop)->screens();
  ASSERT_EQ(windows_->screens().size(), desktopScreens.size());
  EXPECT_EQ(windows_->screens()[0].id, desktopScreens[0].id);

  const unsigned long browser =
      app_->open({.place = {40, 60, 200, 150}, .title = "browser", .colour = 0x2255AA});
  std::mutex lock;
  std::optional<Rect> moved;
  platform::SerialQueue queue("in.corvella.marvane.test.panels");
  ASSERT_TRUE((*desktop)->start(queue, [&](const platform::desktop::WindowEvent& event) {
    if (const auto* f = std::get_if<platform::desktop::WindowFrameChanged>(&event);
        f && f->window == browser) {
      std::lock_guard hold(lock);
      moved = pointsOf(f->frame);
    }
  }));
  const Size size{150, 200};
  const Rect visible = windows_->screens()[0].visibleFrame;
  const Rect start = placeBeside(pointsOf((*desktop)->window(browser)->frame), size, visible);
  const WindowId panel = windows_->open(Color::hex(0xEE8800), {.size = size,
                                                               .kind = WindowKind::popup,
                                                               .level = WindowLevel::floating,
                                                               .origin = start.origin(),
                                                               .becomesKey = false,
                                                               .activates = false});
  EXPECT_EQ(windows_->frame(panel), start);
  waitUntilShown();
  const unsigned long panelId = windows_->systemWindowIds().at(0);
  EXPECT_EQ(pointsOf(app_->onScreen(panelId)), start);

  // The browser moves; its new frame comes as an event and the panel goes beside it.
  XMoveWindow(app_->display(), browser, 300, 200);
  XSync(app_->display(), False);
  Rect beside = start;
  pumpUntil([&] {
    std::lock_guard hold(lock);
    if (moved && moved->x >= 300) {
      beside = placeBeside(*moved, size, visible);
      windows_->setFrame(panel, beside);
      moved.reset();
    }
    return pointsOf(app_->onScreen(panelId)) == beside && beside != start;
  });
  (*desktop)->stop();
  EXPECT_NE(beside, start);
  EXPECT_EQ(pointsOf(app_->onScreen(panelId)), beside);
  EXPECT_EQ(beside.maxX(), 300 + 0.0 - 12) << "left of the browser: no room on its right";
  windows_->runFor(0.2);
  xtest::keepScreenShot(server_->display(), "panel-beside");

  // The desktop layer's pictures show what is under the panel when asked to leave it out.
  const Point inside{beside.midX(), beside.midY()};
  const auto pixel = [&](const std::set<platform::desktop::WindowId>& leaveOut) {
    auto pictures = (*capture)->capture({.leaveOut = leaveOut});
    if (!pictures || pictures->empty()) return std::string("none");
    const auto& image = pictures->front().image;
    const std::size_t at = static_cast<std::size_t>(inside.y) * image.stride() +
                           static_cast<std::size_t>(inside.x) * 4;
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", image.bgra[at + 2], image.bgra[at + 1],
                  image.bgra[at]);
    return std::string(hex);
  };
  EXPECT_EQ(pixel({}), "#EE8800");
  const auto ours = windows_->systemWindowIds();
  EXPECT_NE(pixel({ours.begin(), ours.end()}), "#EE8800");
}

TEST_F(GtkPanelsTest, ANonActivatingPanelLeavesTheKeyboardAndTellsOfMoves) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<Rect> moves;
  const WindowId main = windows_->open(
      Color::hex(0x336699), {.title = "main", .size = {200, 150}, .origin = Point{20, 20}});
  const WindowId panel =
      windows_->open(Color::hex(0xEE8800), {.title = "guide",
                                            .size = {150, 120},
                                            .kind = WindowKind::panel,
                                            .level = WindowLevel::floating,
                                            .origin = Point{400, 100},
                                            .becomesKey = false,
                                            .allWorkspaces = true,
                                            .activates = false,
                                            .onFrameChange = [&](Rect r) { moves.push_back(r); }});
  waitUntilShown();
  const auto phase = [&] { return windows_->views(main)->environment().scenePhase; };
  pumpUntil([&] { return phase() == ScenePhase::active; });
  ASSERT_EQ(phase(), ScenePhase::active);
  const Rect at = windows_->frame(panel);
  person.click({at.midX(), at.midY()});
  windows_->runFor(0.3);
  EXPECT_EQ(windows_->keyWindow(), main);
  EXPECT_EQ(phase(), ScenePhase::active);

  const auto ids = windows_->systemWindowIds();
  EXPECT_EQ(numberOf(ids.at(1), "_NET_WM_DESKTOP"), 0xFFFFFFFF);  // on every workspace

  // The window manager moves it (as a person dragging its title would): its owner hears.
  XMoveWindow(app_->display(), ids.at(1), 380, 240);
  XSync(app_->display(), False);
  // (Its frame's corner goes there; the panel's own area is inside the frame.)
  pumpUntil([&] { return !moves.empty() && moves.back().y >= 240; });
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), pointsOf(app_->onScreen(ids.at(1))));
  EXPECT_GE(moves.back().x, 380);
  EXPECT_GE(moves.back().y, 240);
  EXPECT_EQ(moves.back().size(), (Size{150, 120}));
  EXPECT_EQ(windows_->frame(panel), moves.back());

  // A fade is the window's opacity, which a compositing manager applies.
  windows_->setAlpha(panel, 0.5);
  windows_->runFor(0.1);
  EXPECT_NEAR(opacityOf(ids.at(1)), 0.5, 0.01);
  windows_->setAlpha(panel, 1);
  windows_->runFor(0.1);
  EXPECT_NEAR(opacityOf(ids.at(1)), 1, 0.01);
}

// A floating guide dragged by its background goes with the pointer; its button still
// takes clicks without moving it.
TEST_F(GtkPanelsTest, APopupPanelMovesWithADragOnItsBackground) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<Rect> moves;
  int taps = 0;
  const WindowId panel =
      windows_->open(VStack({.spacing = 0}, {Button(Text("Go").frame(160, 40), [&] { ++taps; }),
                                             View(Color::hex(0xEE8800)).frame(160, 80)}),
                     {.size = {160, 120},
                      .kind = WindowKind::popup,
                      .level = WindowLevel::floating,
                      .origin = Point{100, 100},
                      .becomesKey = false,
                      .activates = false,
                      .movableByBackground = true,
                      .onFrameChange = [&](Rect r) { moves.push_back(r); }});
  waitUntilShown();
  person.drag({180, 180}, {260, 220});
  pumpUntil([&] { return !moves.empty() && moves.back().origin() == Point{180, 140}; });
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), Rect(180, 140, 160, 120));
  windows_->runFor(0.1);
  EXPECT_EQ(pointsOf(app_->onScreen(windows_->systemWindowIds().at(0))), Rect(180, 140, 160, 120));
  const std::size_t told = moves.size();
  person.click({260, 160});
  pumpUntil([&] { return taps == 1; });
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(moves.size(), told);
  EXPECT_EQ(windows_->frame(panel), Rect(180, 140, 160, 120));
}

TEST_F(GtkPanelsTest, ADockTakingAStripChangesTheUsableAreaAndTheHostSaysSo) {
  int changes = 0;
  windows_->onScreensChanged([&] { ++changes; });
  EXPECT_EQ(windows_->screens()[0].visibleFrame, (Rect{0, 0, 640, 480}));
  app_->open({.place = {0, 0, 640, 30}, .title = "dock", .types = {"DOCK"}, .strutTop = 30});
  pumpUntil([&] { return changes > 0 && windows_->screens()[0].visibleFrame.y == 30; });
  EXPECT_GT(changes, 0);
  EXPECT_EQ(windows_->screens()[0].visibleFrame, (Rect{0, 30, 640, 450}));
}

}  // namespace
}  // namespace ui::backends
