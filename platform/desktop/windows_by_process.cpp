#include "platform/desktop/windows_by_process.hpp"

namespace platform::desktop {

std::size_t WindowsByProcess::requestClose(pid_t pid) {
  std::size_t asked = 0;
  for (const auto& window : windows_.windowsOf(pid)) {
    if (windows_.close(window.id)) ++asked;
  }
  return asked;
}

bool WindowsByProcess::hide(pid_t pid) {
  bool hidden = false;
  for (const auto& window : windows_.windowsOf(pid)) {
    if (window.onScreen && windows_.minimise(window.id)) hidden = true;
  }
  return hidden;
}

bool WindowsByProcess::activate(pid_t pid) {
  const auto windows = windows_.windowsOf(pid);
  return !windows.empty() && windows_.activate(windows.front().id);
}

std::optional<WindowClass> WindowsByProcess::windowClass(pid_t pid) {
  for (const auto& window : windows_.windowsOf(pid)) {
    if (!window.appClass.empty() || !window.appInstance.empty())
      return WindowClass{window.appInstance, window.appClass};
  }
  return std::nullopt;
}

}  // namespace platform::desktop
