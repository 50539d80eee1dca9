#pragma once

// What the X11 back ends' tests stand on: a private X server with openbox for each suite, an
// application of the test's own that makes windows on it, and a log of the events delivered.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/desktop/geometry.hpp"
#include "platform/desktop/windows.hpp"
#include "platform/desktop/x11_open.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/testing/private_window_manager.hpp"
#include "platform/testing/private_x_server.hpp"

// Xlib last: its macros (None, Bool, Status) would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace platform::desktop::xtest {

// Polls `done` until it holds or ten seconds have gone: a loaded machine can be slow to map a
// window or deliver an event. Returns whether it held.
template <class Done>
bool eventually(Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// A window as the test's application asks for it.
struct WindowSpec {
  Rect place{40, 40, 200, 120};
  std::string title = "client";
  std::string appClass = "TestApp";
  std::string appInstance = "testapp";
  // The colour the server fills the window with, 0xRRGGBB.
  unsigned long colour = 0x808080;
  // What _NET_WM_PID says; none leaves it out.
  std::optional<long> claimedPid = static_cast<long>(getpid());
  std::vector<std::string> types = {};   // _NET_WM_WINDOW_TYPE_... names
  std::vector<std::string> states = {};  // _NET_WM_STATE_... names
  std::optional<double> opacity = {};
  // A dock's reserved strip at the top of the screen, in pixels.
  long strutTop = 0;
};

// An application of the test's own on its own connection. Its windows go when it does.
class TestApp {
 public:
  explicit TestApp(const std::string& display) : d_(XOpenDisplay(display.c_str())) {}
  // The windows go, and the connection closes once the window manager has let go of them: the
  // server gives a closed connection's window numbers to the next client, and a window manager
  // still busy with the old windows would treat the next test's windows as them.
  ~TestApp() {
    if (d_ == nullptr) return;
    for (const Window w : opened_) XDestroyWindow(d_, w);
    XSync(d_, False);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const auto anyListed = [&] {
      for (const Window w : opened_)
        if (managed(w)) return true;
      return false;
    };
    while (anyListed() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    XCloseDisplay(d_);
  }
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  Display* display() const { return d_; }
  Atom atom(const std::string& name) { return XInternAtom(d_, name.c_str(), False); }

  // Makes and maps the window, and waits until the window manager manages and shows it.
  Window open(const WindowSpec& spec) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = spec.colour;
    attributes.event_mask = KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask;
    const Window w = XCreateWindow(
        d_, DefaultRootWindow(d_), spec.place.x, spec.place.y,
        static_cast<unsigned>(spec.place.width), static_cast<unsigned>(spec.place.height), 0,
        CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = spec.place.x;
    hints.y = spec.place.y;
    hints.width = spec.place.width;
    hints.height = spec.place.height;
    XSetWMNormalHints(d_, w, &hints);
    XClassHint classHint{const_cast<char*>(spec.appInstance.c_str()),
                         const_cast<char*>(spec.appClass.c_str())};
    XSetClassHint(d_, w, &classHint);
    setTitle(w, spec.title);
    if (spec.claimedPid) setNumbers(w, "_NET_WM_PID", XA_CARDINAL, {*spec.claimedPid});
    setAtoms(w, "_NET_WM_WINDOW_TYPE", spec.types, "_NET_WM_WINDOW_TYPE_");
    setAtoms(w, "_NET_WM_STATE", spec.states, "_NET_WM_STATE_");
    if (spec.opacity)
      setNumbers(w, "_NET_WM_WINDOW_OPACITY", XA_CARDINAL,
                 {static_cast<long>(*spec.opacity * 4294967295.0)});
    if (spec.strutTop > 0)
      setNumbers(w, "_NET_WM_STRUT_PARTIAL", XA_CARDINAL,
                 {0, 0, spec.strutTop, 0, 0, 0, 0, 0, 0, 10000, 0, 0});
    opened_.push_back(w);
    XMapWindow(d_, w);
    XSync(d_, False);
    EXPECT_TRUE(eventually([&] { return managed(w) && viewable(w); }))
        << "the window manager did not show " << spec.title << " (managed " << managed(w)
        << ", viewable " << viewable(w) << ")";
    // A window manager places a window in steps (framed, then moved): a test reads where
    // it lies once three reads 30 ms apart agree.
    Rect last = onScreen(w);
    int same = 0;
    eventually([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      const Rect now = onScreen(w);
      same = now == last ? same + 1 : 0;
      last = now;
      return same >= 2;
    });
    return w;
  }

  void setTitle(Window w, const std::string& title) {
    XStoreName(d_, w, title.c_str());
    XChangeProperty(d_, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    XSync(d_, False);
  }

  void setNumbers(Window w, const std::string& property, Atom type, std::vector<long> values) {
    XChangeProperty(d_, w, atom(property), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()),
                    static_cast<int>(values.size()));
    XSync(d_, False);
  }

  // Whether the window manager lists the window.
  bool managed(Window w) {
    for (unsigned long listed : rootNumbers("_NET_CLIENT_LIST")) {
      if (listed == w) return true;
    }
    return false;
  }
  bool viewable(Window w) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(d_, w, &attributes) != 0 && attributes.map_state == IsViewable;
  }
  std::optional<Window> active() {
    const auto value = rootNumbers("_NET_ACTIVE_WINDOW");
    if (value.empty() || value.front() == 0) return std::nullopt;
    return value.front();
  }

  std::vector<unsigned long> rootNumbers(const std::string& property) {
    std::vector<unsigned long> out;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d_, DefaultRootWindow(d_), atom(property), 0, 4096, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && format == 32) {
      const auto* items = reinterpret_cast<const unsigned long*>(data);
      out.assign(items, items + count);
    }
    if (data != nullptr) XFree(data);
    return out;
  }

  // Activation as a pager asks for it, through the window manager.
  void askToActivate(Window w) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    XSendEvent(d_, DefaultRootWindow(d_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(d_, False);
  }

  // Asks for the window's activation until the window manager names it active: a window
  // manager busy with a window it is still placing may pass over one request. Whether it did.
  bool bringToFront(Window w) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      askToActivate(w);
      for (int i = 0; i < 25; ++i) {
        if (active() == w) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return false;
  }

  // The window manager's frame around the window: the child of the root that holds it.
  Window frameOf(Window w) {
    Window current = w;
    for (;;) {
      Window root = 0, parent = 0, *children = nullptr;
      unsigned count = 0;
      if (XQueryTree(d_, current, &root, &parent, &children, &count) == 0) return 0;
      if (children != nullptr) XFree(children);
      if (parent == root) return current;
      current = parent;
    }
  }
  Rect geometryOf(Window w) {
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(d_, w, &root, &x, &y, &width, &height, &border, &depth);
    return {x, y, static_cast<std::int32_t>(width + 2 * border),
            static_cast<std::int32_t>(height + 2 * border)};
  }

  // Where the window's own area is on the screen, border and decorations left out.
  Rect onScreen(Window w) {
    const Rect size = geometryOf(w);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d_, w, DefaultRootWindow(d_), 0, 0, &x, &y, &child);
    return {x, y, size.width, size.height};
  }

  // A key pressed and released through the server's test extension, as a person would.
  void typeKey(KeySym key) {
    const unsigned code = XKeysymToKeycode(d_, key);
    XTestFakeKeyEvent(d_, code, True, CurrentTime);
    XTestFakeKeyEvent(d_, code, False, CurrentTime);
    XSync(d_, False);
  }

  // The keys the window received so far: each press as (keysym, modifier state).
  std::vector<std::pair<KeySym, unsigned>> keysPressed(Window w) {
    XSync(d_, False);
    XEvent event;
    while (XCheckWindowEvent(d_, w, KeyPressMask, &event))
      pressed_[w].emplace_back(XLookupKeysym(&event.xkey, 0), event.xkey.state);
    return pressed_[w];
  }

 private:
  void setAtoms(Window w, const std::string& property, const std::vector<std::string>& names,
                const std::string& prefix) {
    if (names.empty()) return;
    std::vector<long> atoms;
    for (const auto& name : names) atoms.push_back(static_cast<long>(atom(prefix + name)));
    setNumbers(w, property, XA_ATOM, atoms);
  }

  Display* d_;
  std::vector<Window> opened_;
  std::map<Window, std::vector<std::pair<KeySym, unsigned>>> pressed_;
};

// Events as the handler received them, from any thread.
template <class Event>
class Received {
 public:
  void add(const Event& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
  }
  std::vector<Event> all() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  template <class Kind>
  std::vector<Kind> only() const {
    std::vector<Kind> out;
    for (const auto& event : all()) {
      if (auto* kind = std::get_if<Kind>(&event)) out.push_back(*kind);
    }
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

// A private X server (640 × 480) with openbox for each suite; a test application for each test.
class X11DesktopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<fixtures::PrivateXServer>();
    manager_ = std::make_unique<fixtures::PrivateWindowManager>(server_->display());
  }
  static void TearDownTestSuite() {
    manager_.reset();
    server_.reset();
  }
  void SetUp() override {
    if (!fixtures::PrivateXServer::installed()) GTEST_SKIP() << "Xvfb is not on this machine";
    if (!fixtures::PrivateWindowManager::installed())
      GTEST_SKIP() << "openbox is not on this machine";
    ASSERT_FALSE(server_->display().empty()) << "Xvfb did not start";
    ASSERT_TRUE(manager_->ready()) << "openbox did not take the screen";
    app_ = std::make_unique<TestApp>(server_->display());
    ASSERT_NE(app_->display(), nullptr);
  }
  void TearDown() override { app_.reset(); }

  X11Options options() const { return {server_->display()}; }

  // 640 × 480 pixels.
  static inline std::unique_ptr<fixtures::PrivateXServer> server_;
  static inline std::unique_ptr<fixtures::PrivateWindowManager> manager_;
  std::unique_ptr<TestApp> app_;
  SerialQueue queue_{"in.corvella.marvane.test.desktop"};
};

// The same, with one back end opened on the server for each test (its `open` takes X11Options).
template <class Backend>
class X11BackendTest : public X11DesktopTest {
 protected:
  void SetUp() override {
    X11DesktopTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auto opened = Backend::open(options());
    ASSERT_TRUE(opened) << opened.error().detail;
    backend_ = std::move(*opened);
  }
  void TearDown() override {
    backend_.reset();
    X11DesktopTest::TearDown();
  }

  std::unique_ptr<Backend> backend_;
};

}  // namespace platform::desktop::xtest
