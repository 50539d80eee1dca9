#pragma once

// The accessible trees of the desktop's applications, found by process.
//
//   if (!desktop.usable()) return notCovering("no Accessibility");
//   const auto window = desktop.focusedWindow(settingsPid);
//   if (!window) return notCovering("no window");

#include <sys/types.h>

#include <vector>

#include "platform/a11y/accessible_element.hpp"

namespace platform::a11y {

class AccessibleDesktop {
 public:
  virtual ~AccessibleDesktop() = default;

  // Whether other applications' trees can be read now.
  virtual bool usable() = 0;

  // The top-level windows (and dialogs) of the application with this process id, in the order
  // it lists them; empty when it has none or shows no accessible tree.
  virtual std::vector<Element> windows(pid_t pid) = 0;

  // The window of that application that has the keyboard focus; nothing when none has.
  virtual Element focusedWindow(pid_t pid) = 0;
};

}  // namespace platform::a11y
