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
  // Waits until openbox manages windows, ten seconds at most: the stacking list is among the
  // last properties it publishes at its start.
  explicit PrivateWindowManager(const std::string& display) {
    if (display.empty()) return;
    manager_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"openbox", "--sm-disable"},
        ChildProcess::Options{.environment = {{"DISPLAY", display}}, .quiet = true});
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return;
    const Atom stacking = XInternAtom(connection, "_NET_CLIENT_LIST_STACKING", False);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ready_ && manager_->running() && std::chrono::steady_clock::now() < end) {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* data = nullptr;
      ready_ =
          XGetWindowProperty(connection, DefaultRootWindow(connection), stacking, 0, 1, False,
                             AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
          type != 0;
      if (data != nullptr) XFree(data);
      if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XCloseDisplay(connection);
  }
  PrivateWindowManager(const PrivateWindowManager&) = delete;
  PrivateWindowManager& operator=(const PrivateWindowManager&) = delete;

  // Whether openbox is installed: without it a test skips rather than fails.
  static bool installed() { return ::access("/usr/bin/openbox", X_OK) == 0; }

  bool ready() const { return ready_; }

 private:
  std::unique_ptr<ChildProcess> manager_;
  bool ready_ = false;
};

}  // namespace platform::fixtures
