// The windows of a real X server with a real EWMH window manager (openbox on a private Xvfb):
// activation events, the stacking list with frames, each window's facts, titles and moves, and
// the requests to the window manager.

#include "platform/desktop/x11_windows.hpp"

#include <X11/Xatom.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "platform/desktop/tests/x11_test_desktop.hpp"
#include "platform/desktop/windows_by_process.hpp"

namespace platform::desktop::xtest {
namespace {

class X11WindowsTest : public X11BackendTest<X11Windows> {
 protected:
  void startWatching() {
    ASSERT_TRUE(backend_->start(queue_, [this](const WindowEvent& e) { events_.add(e); }));
  }
  std::optional<WindowInfo> listed(Window w) {
    for (auto& info : backend_->windows()) {
      if (info.id == w) return info;
    }
    return std::nullopt;
  }

  Received<WindowEvent> events_;
};

TEST_F(X11WindowsTest, ActivationEventsArriveInTheOrderTheWindowsWereActivated) {
  const Window a = app_->open({.title = "a"});
  const Window b = app_->open({.title = "b"});
  const Window c = app_->open({.title = "c"});
  // The newest window's own activation may still be on its way: settle it before the watch
  // starts, so that it cannot arrive in the middle of the order below.
  ASSERT_TRUE(app_->bringToFront(c));
  startWatching();

  // Each activation is awaited before the next: a window active only for an instant, shorter
  // than the watch takes to look, may be passed over. A window manager busy with a window it
  // is still placing may pass over a request, so the request is made again every half second.
  std::vector<WindowId> seen;
  const auto activeSeen = [&] {
    seen.clear();
    for (const auto& change : events_.only<ActiveWindowChanged>()) {
      if (change.window) seen.push_back(*change.window);
    }
    return seen;
  };
  const std::vector<WindowId> order{static_cast<WindowId>(a), static_cast<WindowId>(c),
                                    static_cast<WindowId>(b), static_cast<WindowId>(a)};
  for (WindowId w : order) {
    auto asked = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    ASSERT_TRUE(eventually([&] {
      if (std::chrono::steady_clock::now() - asked >= std::chrono::milliseconds(500)) {
        EXPECT_TRUE(backend_->activate(w));
        asked = std::chrono::steady_clock::now();
      }
      return !activeSeen().empty() && activeSeen().back() == w;
    }));
  }
  EXPECT_EQ(activeSeen(), order);
  const auto last = events_.only<ActiveWindowChanged>().back();
  ASSERT_TRUE(last.owner);
  EXPECT_EQ(last.owner->pid, getpid());
  EXPECT_EQ(backend_->activeWindow(), static_cast<WindowId>(a));
}

TEST_F(X11WindowsTest, AnotherProgramsActivationIsSeenToo) {
  const Window a = app_->open({.title = "a"});
  const Window b = app_->open({.title = "b"});
  // The watch reads the front window when it starts and reports changes from it; it reads
  // the window again for each notice, so two quick activations can arrive as one. Start from
  // `a` in front, so that `b` coming forward is a change whatever the load.
  ASSERT_TRUE(app_->bringToFront(a));
  startWatching();
  ASSERT_TRUE(app_->bringToFront(b));
  ASSERT_TRUE(eventually([&] {
    auto changes = events_.only<ActiveWindowChanged>();
    return !changes.empty() && changes.back().window == static_cast<WindowId>(b);
  }));
}

TEST_F(X11WindowsTest, TheListRunsFrontToBackWithFramesThatHoldTheDecorations) {
  const Window a = app_->open({.place = {20, 30, 200, 100}, .title = "a"});
  const Window b = app_->open({.place = {300, 200, 160, 90}, .title = "b"});
  const Window c = app_->open({.place = {100, 150, 240, 140}, .title = "c"});
  for (Window w : {b, a, c}) {
    backend_->activate(static_cast<WindowId>(w));
    ASSERT_TRUE(eventually([&] { return app_->active() == w; }));
  }

  std::vector<WindowId> ours;
  for (const auto& info : backend_->windows()) {
    if (info.id == a || info.id == b || info.id == c) ours.push_back(info.id);
  }
  EXPECT_EQ(ours, (std::vector<WindowId>{static_cast<WindowId>(c), static_cast<WindowId>(a),
                                         static_cast<WindowId>(b)}));
  for (Window w : {a, b, c}) {
    const auto info = listed(w);
    ASSERT_TRUE(info);
    // openbox's frame window is exactly the window with its decorations.
    const Rect frame = app_->geometryOf(app_->frameOf(w));
    EXPECT_EQ(info->frame, frame) << info->title;
    EXPECT_GT(info->frame.height, app_->geometryOf(w).height) << "no title bar counted";
  }
}

struct FactsCase {
  const char* name;
  WindowSpec spec;
  WindowLayer layer;
  double alpha;
};

TEST_F(X11WindowsTest, EachWindowsLayerOpacityClassAndTitleAreRead) {
  const FactsCase cases[] = {
      {"plain", {.title = "plain"}, WindowLayer::normal, 1.0},
      {"above", {.title = "above", .states = {"ABOVE"}}, WindowLayer::above, 1.0},
      {"dock",
       {.place = {0, 0, 640, 24}, .title = "dock", .types = {"DOCK"}},
       WindowLayer::dock,
       1.0},
      {"desktop",
       {.place = {0, 0, 640, 480}, .title = "desktop", .types = {"DESKTOP"}},
       WindowLayer::desktop,
       1.0},
      {"half", {.title = "half", .opacity = 0.5}, WindowLayer::normal, 0.5},
      {"unicode", {.title = "Größe – 日本"}, WindowLayer::normal, 1.0},
  };
  for (const auto& c : cases) {
    WindowSpec spec = c.spec;
    spec.appClass = std::string("Class-") + c.name;
    spec.appInstance = std::string("instance-") + c.name;
    const Window w = app_->open(spec);
    const auto info = backend_->window(static_cast<WindowId>(w));
    ASSERT_TRUE(info) << c.name;
    EXPECT_EQ(info->layer, c.layer) << c.name;
    EXPECT_NEAR(info->alpha, c.alpha, 0.001) << c.name;
    EXPECT_EQ(info->title, spec.title) << c.name;
    EXPECT_EQ(info->appClass, spec.appClass) << c.name;
    EXPECT_EQ(info->appInstance, spec.appInstance) << c.name;
    EXPECT_TRUE(info->onScreen) << c.name;
  }
}

TEST_F(X11WindowsTest, TheOwnerComesFromTheServerNotFromWhatTheWindowClaims) {
  const Window honest = app_->open({.title = "honest"});
  const Window liar = app_->open({.title = "liar", .claimedPid = 1});
  const Window silent = app_->open({.title = "silent", .claimedPid = std::nullopt});
  for (Window w : {honest, liar, silent}) {
    const auto info = backend_->window(static_cast<WindowId>(w));
    ASSERT_TRUE(info && info->owner);
    EXPECT_EQ(info->owner->pid, getpid()) << info->title;
    EXPECT_EQ(info->owner->source, WindowOwner::Source::server) << info->title;
  }
}

TEST_F(X11WindowsTest, TitleChangesMovesAndResizesAreReported) {
  const Window w = app_->open({.place = {50, 60, 200, 100}, .title = "before"});
  startWatching();
  app_->setTitle(w, "after");
  XMoveResizeWindow(app_->display(), w, 210, 220, 260, 140);
  XSync(app_->display(), False);

  const auto id = static_cast<WindowId>(w);
  ASSERT_TRUE(eventually([&] {
    auto titles = events_.only<WindowTitleChanged>();
    return !titles.empty() && titles.back() == WindowTitleChanged{id, "after"};
  }));
  const Rect moved = app_->geometryOf(app_->frameOf(w));
  ASSERT_TRUE(eventually([&] {
    auto frames = events_.only<WindowFrameChanged>();
    return !frames.empty() && frames.back().window == id &&
           frames.back().frame == app_->geometryOf(app_->frameOf(w));
  })) << "last frame seen differs from "
      << moved.x << "," << moved.y;
  EXPECT_EQ(backend_->window(id)->frame, app_->geometryOf(app_->frameOf(w)));
}

TEST_F(X11WindowsTest, MinimisingAndClosingGoThroughTheWindowManager) {
  const Window keep = app_->open({.title = "keep"});
  const Window shut = app_->open({.title = "shut"});
  Atom protocols = app_->atom("WM_DELETE_WINDOW");
  XSetWMProtocols(app_->display(), shut, &protocols, 1);
  XSync(app_->display(), False);
  startWatching();

  ASSERT_TRUE(backend_->minimise(static_cast<WindowId>(keep)));
  ASSERT_TRUE(eventually([&] { return !listed(keep)->onScreen; }));
  EXPECT_TRUE(eventually([&] { return !events_.only<WindowListChanged>().empty(); }));

  // A polite close reaches the application as the close button's message, nothing more.
  ASSERT_TRUE(backend_->close(static_cast<WindowId>(shut)));
  XEvent message{};
  ASSERT_TRUE(eventually(
      [&] { return XCheckTypedWindowEvent(app_->display(), shut, ClientMessage, &message) != 0; }));
  EXPECT_EQ(static_cast<Atom>(message.xclient.data.l[0]), protocols);
  EXPECT_TRUE(listed(shut));

  EXPECT_FALSE(backend_->activate(0x7FFFFFF));
}

TEST_F(X11WindowsTest, AProcessesWindowsCanBeHiddenAndNamedTogether) {
  const Window first = app_->open({.title = "first", .appClass = "Mine"});
  const Window second = app_->open({.title = "second", .appClass = "Mine"});
  const auto ours = backend_->windowsOf(getpid());
  ASSERT_EQ(ours.size(), 2u);
  EXPECT_EQ(ours[0].id, static_cast<WindowId>(second)) << "front first";
  EXPECT_TRUE(backend_->windowsOf(1).empty());

  WindowsByProcess process(*backend_);
  EXPECT_EQ(process.windowClass(getpid()), (WindowClass{"testapp", "Mine"}));
  ASSERT_TRUE(process.hide(getpid()));
  EXPECT_TRUE(eventually([&] { return !app_->viewable(first) && !app_->viewable(second); }));
}

// A window its program places past the window manager (as menus are, or as a program that
// would stay out of the window list makes its main window) is its program's all the same: it
// is told as it maps, listed with the program's windows, and hidden with them.
TEST_F(X11WindowsTest, AProgramsWindowsPastTheWindowManagerAreItsToo) {
  const Window managed = app_->open({.title = "managed"});
  startWatching();
  Display* d = app_->display();
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = 0xAA2222;
  const Window overlay =
      XCreateWindow(d, DefaultRootWindow(d), 10, 10, 300, 200, 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  XMapWindow(d, overlay);
  XSync(d, False);
  ASSERT_TRUE(eventually([&] { return !events_.only<OverlayMapped>().empty(); }));
  const auto mapped = events_.only<OverlayMapped>().front();
  EXPECT_EQ(mapped.window, static_cast<WindowId>(overlay));
  ASSERT_TRUE(mapped.owner);
  EXPECT_EQ(mapped.owner->pid, getpid());
  EXPECT_EQ(mapped.owner->source, WindowOwner::Source::server);

  const auto ours = backend_->windowsOf(getpid());
  const auto find = [&](Window w) {
    return std::find_if(ours.begin(), ours.end(),
                        [&](const WindowInfo& info) { return info.id == w; });
  };
  ASSERT_NE(find(overlay), ours.end());
  EXPECT_TRUE(find(overlay)->unmanaged);
  EXPECT_TRUE(find(overlay)->onScreen);
  ASSERT_NE(find(managed), ours.end());
  EXPECT_FALSE(find(managed)->unmanaged);
  EXPECT_FALSE(listed(overlay)) << "the window list stays the window manager's";
  const auto overlays = backend_->overlays();
  const auto inOverlays = std::find_if(overlays.begin(), overlays.end(), [&](const WindowInfo& w) {
    return w.id == static_cast<WindowId>(overlay);
  });
  ASSERT_NE(inOverlays, overlays.end());
  EXPECT_TRUE(inOverlays->unmanaged);
  EXPECT_FALSE(std::any_of(overlays.begin(), overlays.end(), [&](const WindowInfo& w) {
    return w.id == static_cast<WindowId>(managed);
  }));

  WindowsByProcess process(*backend_);
  ASSERT_TRUE(process.hide(getpid()));
  EXPECT_TRUE(eventually([&] { return !app_->viewable(overlay) && !app_->viewable(managed); }));
  XDestroyWindow(d, overlay);
  XSync(d, False);
}

// A compositor owns the screen's _NET_WM_CM_S selection while it draws.
TEST_F(X11WindowsTest, ACompositorIsSeenByItsSelection) {
  EXPECT_FALSE(backend_->compositing());
  Display* d = app_->display();
  const Window owner = app_->open({.title = "compositor"});
  XSetSelectionOwner(d, app_->atom("_NET_WM_CM_S0"), owner, CurrentTime);
  XSync(d, False);
  EXPECT_TRUE(backend_->compositing());
  XSetSelectionOwner(d, app_->atom("_NET_WM_CM_S0"), None, CurrentTime);
  XSync(d, False);
  EXPECT_FALSE(backend_->compositing());
}

TEST_F(X11WindowsTest, AfterStopNoHandlerRuns) {
  const Window a = app_->open({.title = "a"});
  const Window b = app_->open({.title = "b"});
  startWatching();
  backend_->stop();
  backend_->stop();
  // What the window manager was still doing when the watch began may have come before stop().
  queue_.sync([] {});
  const std::size_t beforeStop = events_.all().size();
  ASSERT_TRUE(app_->bringToFront(a));
  ASSERT_TRUE(app_->bringToFront(b));
  queue_.sync([] {});
  EXPECT_EQ(events_.all().size(), beforeStop);
  // And it starts again.
  startWatching();
  ASSERT_TRUE(app_->bringToFront(a));
  EXPECT_TRUE(eventually([&] {
    auto changes = events_.only<ActiveWindowChanged>();
    return !changes.empty() && changes.back().window == static_cast<WindowId>(a);
  }));
}

TEST(X11WindowsOpen, AMissingDisplayIsUnavailable) {
  auto opened = X11Windows::open({":9731"});
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().reason, Unavailable::Reason::noDisplay);
  EXPECT_NE(opened.error().detail.find(":9731"), std::string::npos);
}

// The desktop's own picture made plain: the root's background black, and no wallpaper named.
TEST_F(X11WindowsTest, ThePlainBackgroundIsBlackWithNoWallpaperNamed) {
  Display* display = app_->display();
  const Window root = DefaultRootWindow(display);
  const Pixmap wallpaper = XCreatePixmap(display, root, 8, 8, DefaultDepth(display, 0));
  const long id = static_cast<long>(wallpaper);
  XChangeProperty(display, root, app_->atom("_XROOTPMAP_ID"), XA_PIXMAP, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&id), 1);
  XSetWindowBackground(display, root, 0xD02020);
  XClearWindow(display, root);
  XSync(display, False);

  ASSERT_TRUE(backend_->plainBackground());
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, root, app_->atom("_XROOTPMAP_ID"), 0, 1, False, AnyPropertyType,
                     &type, &format, &count, &after, &data);
  if (data != nullptr) XFree(data);
  EXPECT_EQ(type, 0u) << "the wallpaper is still named";
  XImage* pixel = XGetImage(display, root, 630, 470, 1, 1, AllPlanes, ZPixmap);
  ASSERT_NE(pixel, nullptr);
  EXPECT_EQ(XGetPixel(pixel, 0, 0) & 0xFFFFFF, 0u) << "the root's own red is gone";
  XDestroyImage(pixel);
  XFreePixmap(display, wallpaper);
}

}  // namespace
}  // namespace platform::desktop::xtest
