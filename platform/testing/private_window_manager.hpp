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
  explicit PrivateWindowManager(const std::string& display) {
    if (display.empty()) return;
    manager_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"openbox", "--sm-disable"},
        ChildProcess::Options{.environment = {{"DISPLAY", display}}, .quiet = true});
    Display* connection = XOpenDisplay(display.c_str());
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
    XCloseDisplay(connection);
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

  std::unique_ptr<ChildProcess> manager_;
  bool ready_ = false;
};

}  // namespace platform::fixtures
