#pragma once

// The desktop's accessible trees over the accessibility bus (AT-SPI), read with the D-Bus
// plumbing of platform/dbus. The accessibility bus's address comes from AT_SPI_BUS_ADDRESS when
// it is set, else from the session bus's accessibility bus launcher (org.a11y.Bus); the registry
// on it lists the applications, and each application answers for its own elements.
//
// The AT-SPI client library (libatspi) is not used: it ends the process when the accessibility
// bus cannot be reached, takes its bus only from the process's environment and keeps
// process-wide caches that stay fresh only under a GLib main loop. The protocol it speaks is
// small; here every read is one call, so a reading is as fresh as the application's answer.
//
// All reads are synchronous calls, bounded by the call time-out; one thread at a time, any
// thread. Screen positions are the application's own, which under X11 are positions on the
// screen; under Wayland toolkits give positions within their window.

#include <memory>
#include <string>
#include <vector>

#include "platform/a11y/accessible_desktop.hpp"
#include "platform/log/logger.hpp"

namespace platform::a11y {

class AtspiDesktop final : public AccessibleDesktop {
 public:
  struct Options {
    // The accessibility bus; empty to find it (AT_SPI_BUS_ADDRESS, else the session bus).
    std::string busAddress = {};
    // The session bus to ask for the accessibility bus; empty for the user's.
    std::string sessionBusAddress = {};
    // How long one read waits for an application's answer.
    double callTimeoutSeconds = 2;
  };

  AtspiDesktop(Logger logger, Options options);
  ~AtspiDesktop() override;

  AtspiDesktop(const AtspiDesktop&) = delete;
  AtspiDesktop& operator=(const AtspiDesktop&) = delete;

  // Connects to the accessibility bus when not connected (again after it broke) and asks its
  // registry for the applications.
  bool usable() override;
  std::vector<Element> windows(pid_t pid) override;
  Element focusedWindow(pid_t pid) override;

  class Bus;

 private:
  // The connection, made on first use.
  std::shared_ptr<Bus> connected();

  Logger logger_;
  Options options_;
  std::shared_ptr<Bus> bus_;
};

}  // namespace platform::a11y
