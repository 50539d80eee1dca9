#pragma once

// A window manager on a test's private X server: openbox, which keeps the EWMH properties a
// desktop keeps (the active window, the stacking list, frame extents, work areas), gone with the
// object or the test's process.
//
//   platform::fixtures::PrivateXServer x;
//   platform::fixtures::PrivateWindowManager manager(x.display());
//   ASSERT_TRUE(manager.ready()) << "openbox did not take the screen";

#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/child_process.hpp"

// Xlib last: its macros (None, Bool, Status) would clash with the names above.
#include <X11/Xlib.h>

namespace platform::fixtures {

class PrivateWindowManager {
 public:
  // Waits until openbox manages windows, ten seconds at most: a probe window of ours is mapped
  // through it. A request that reaches it while it starts can be dropped, so the probe asks
  // again every half second until it shows.
  //
  // The probe's connection stays open for the manager's life: the server hands a closed
  // connection's window numbers to the next client, and openbox, still working through the
  // probe's repeated map requests, would then place the test's first window as if it were the
  // probe (10 × 10 in the corner). The probe goes only once openbox has let go of it.
  explicit PrivateWindowManager(const std::string& display) {
    if (display.empty()) return;
    manager_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"openbox", "--sm-disable"},
        ChildProcess::Options{.environment = {{"DISPLAY", display}}, .quiet = true});
    probeConnection_ = XOpenDisplay(display.c_str());
    Display* connection = probeConnection_;
    if (connection == nullptr) return;
    const Window probe =
        XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 10, 10, 0, 0, 0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto nextAsk = std::chrono::steady_clock::now();
    while (!ready_ && manager_->running() && std::chrono::steady_clock::now() < end) {
      if (std::chrono::steady_clock::now() >= nextAsk) {
        XMapWindow(connection, probe);
        nextAsk += std::chrono::milliseconds(500);
      }
      XSync(connection, False);
      ready_ = framed(connection, probe);
      if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XDestroyWindow(connection, probe);
    XSync(connection, False);
    const auto letGo = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (listed(connection, probe) && manager_->running() &&
           std::chrono::steady_clock::now() < letGo)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ~PrivateWindowManager() {
    if (probeConnection_ != nullptr) XCloseDisplay(probeConnection_);
  }
  PrivateWindowManager(const PrivateWindowManager&) = delete;
  PrivateWindowManager& operator=(const PrivateWindowManager&) = delete;

  // Whether openbox is installed: without it a test skips rather than fails.
  static bool installed() { return ::access("/usr/bin/openbox", X_OK) == 0; }

  bool ready() const { return ready_; }

 private:
  // Whether the window manager took the window into a frame of its own and showed it.
  static bool framed(Display* connection, Window window) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(connection, window, &root, &parent, &children, &count) == 0) return false;
    if (children != nullptr) XFree(children);
    XWindowAttributes attributes;
    return parent != root && XGetWindowAttributes(connection, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
  }

  // Whether the window manager still lists the window among its clients.
  static bool listed(Display* connection, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(connection, DefaultRootWindow(connection),
                           XInternAtom(connection, "_NET_CLIENT_LIST", False), 0, 4096, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && format == 32) {
      const auto* windows = reinterpret_cast<const unsigned long*>(data);
      for (unsigned long i = 0; i < count; ++i) found = found || windows[i] == window;
    }
    if (data != nullptr) XFree(data);
    return found;
  }

  std::unique_ptr<ChildProcess> manager_;
  Display* probeConnection_ = nullptr;
  bool ready_ = false;
};

}  // namespace platform::fixtures
