#pragma once

// The running applications' questions about a process's windows (AppWindows), answered from
// the window list: a process's windows are those the list says it owns, front to back.
//
//   auto windows = X11Windows::open({});
//   WindowsByProcess appWindows(**windows);
//   LinuxRunningApps apps(queue, exits, appWindows, ...);

#include "platform/desktop/apps_windows.hpp"
#include "platform/desktop/windows.hpp"

namespace platform::desktop {

class WindowsByProcess final : public AppWindows {
 public:
  explicit WindowsByProcess(Windows& windows) : windows_(windows) {}

  // Every window of the process, shown or not, gets the close button's request.
  std::size_t requestClose(pid_t pid) override;
  // Minimises the process's windows that are on screen; false when none is.
  bool hide(pid_t pid) override;
  // Activates the process's front window (a minimised one comes back); false without one.
  bool activate(pid_t pid) override;
  // The class of the process's front window that states one.
  std::optional<WindowClass> windowClass(pid_t pid) override;

 private:
  Windows& windows_;
};

}  // namespace platform::desktop
