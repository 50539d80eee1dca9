#include "agent/services/shell/desktop_readings.hpp"

#include "platform/a11y/atspi_desktop.hpp"
#include "platform/desktop/x11_capture.hpp"
#include "platform/desktop/x11_windows.hpp"

namespace MarvaneShell {

bool DesktopReadings::accessibilityTrusted() {
  auto windows = platform::desktop::X11Windows::open({});
  if (!windows) return false;
  // The list may be empty on a bare display; reading it is what counts.
  (void)(*windows)->windows();
  platform::a11y::AtspiDesktop bus(log_, {.callTimeoutSeconds = 1});
  return bus.usable();
}

bool DesktopReadings::screenCaptureAllowed() {
  auto capture = platform::desktop::X11ScreenCapture::open({});
  if (!capture) return false;
  const auto pictures = (*capture)->capture({});
  if (!pictures) return false;
  for (const auto& picture : *pictures) {
    if (picture.image.width > 0 && picture.image.height > 0 && !picture.image.bgra.empty())
      return true;
  }
  return false;
}

}  // namespace MarvaneShell
