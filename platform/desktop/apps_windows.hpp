#pragma once

// What the running applications ask of the window system about one application's windows:
// the seam between the process side of the desktop layer (apps.hpp, app_identity.hpp) and the
// window back end. The X11 back end answers it through the window manager (EWMH: a close
// request is _NET_CLOSE_WINDOW, activation _NET_ACTIVE_WINDOW, hiding iconifies); where no
// window system can be reached (a Wayland session) NoAppWindows stands in, and the callers
// fall back to what they can do without windows.

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

namespace platform::desktop {

// A window's WM_CLASS: the instance name and the class name its program gave it.
struct WindowClass {
  std::string instance;
  std::string name;

  bool operator==(const WindowClass&) const = default;
};

// The windows of a process are its managed top-level windows whose owner is that process
// (_NET_WM_PID, or what the X server knows of the client). Implementations are thread-safe.
class AppWindows {
 public:
  virtual ~AppWindows() = default;

  // Asks each of the process's windows to close, as its close button does; how many were
  // asked. The application decides: it may close, ask the user, or ignore the request.
  virtual std::size_t requestClose(pid_t pid) = 0;

  // Hides (iconifies) the process's windows; false when it has none.
  virtual bool hide(pid_t pid) = 0;

  // Brings the process's front window forward with the focus; false when it has none.
  virtual bool activate(pid_t pid) = 0;

  // The WM_CLASS of the process's front window; nothing when it has no window or none with a
  // class. Asked for many processes in a row (when the running applications are identified),
  // so it should not cost more than a look at what the window list already holds.
  virtual std::optional<WindowClass> windowClass(pid_t pid) = 0;
};

// No window system: no process has windows.
class NoAppWindows final : public AppWindows {
 public:
  std::size_t requestClose(pid_t) override { return 0; }
  bool hide(pid_t) override { return false; }
  bool activate(pid_t) override { return false; }
  std::optional<WindowClass> windowClass(pid_t) override { return std::nullopt; }
};

}  // namespace platform::desktop
