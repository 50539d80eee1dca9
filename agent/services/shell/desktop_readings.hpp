#pragma once

// The permission readings of an X11 desktop. There is no grant to ask for: a process that can
// open the display and read its window list, and reach the accessibility bus, can watch other
// applications; one that can take a picture of the screen can record it.

#include "agent/services/shell/probe_mode.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneShell {

class DesktopReadings final : public PermissionReadings {
 public:
  explicit DesktopReadings(platform::Logger log) : log_(std::move(log)) {}
  bool accessibilityTrusted() override;
  bool screenCaptureAllowed() override;

 private:
  platform::Logger log_;
};

}  // namespace MarvaneShell
