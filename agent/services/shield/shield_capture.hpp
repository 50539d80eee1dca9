#pragma once

// One picture of every screen with the windows on it, for one look. The system's own windows
// (the covers among them) are left out of the pictures by their window ids, so a window under a
// cover is still seen while the cover is up; the windows of the session's exempt applications
// are in the pictures but not in the window list.
//
//   ShieldCapturer capturer(capture, windows, {.isSystemProcess = ...});
//   auto own = covers.ownWindows();        // on the main queue, which owns the windows
//   auto screens = capturer.capture(own);  // blocks: call it on the classifier's queue

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "agent/services/shield/screen_print.hpp"
#include "agent/services/shield/shield_target.hpp"
#include "platform/core/outcome.hpp"
#include "platform/desktop/capture.hpp"
#include "platform/desktop/windows.hpp"

namespace MacAIShield {

struct ShieldScreen {
  std::uint32_t displayID = 0;
  platform::desktop::Image image;
  // The screen's rectangle on the desktop (origin at the top left of the whole desktop).
  platform::desktop::Rect bounds;
  // The listed windows on it, front to back, frames in the image's pixels (not clipped).
  std::vector<ShieldWindow> windows;
  // Each listed window's frame on the desktop, and its owner when the server knows it.
  std::map<std::uint32_t, platform::desktop::Rect> globalFrames;
  std::map<std::uint32_t, std::int32_t> owners;
  std::optional<ScreenPrint> print;
};

struct CaptureFailure {
  enum class Kind { failed, permission, nothingToCapture };
  Kind kind = Kind::failed;
  std::string message;

  // "nothingToCapture", or failed("...") with the message.
  std::string text() const;
  bool operator==(const CaptureFailure&) const = default;
};

class ShieldCapturer {
 public:
  struct Seams {
    // Whether a process is one of the session's exempt applications, by verified identity.
    std::function<bool(std::int32_t pid)> isSystemProcess;
  };

  ShieldCapturer(platform::desktop::ScreenCapture& capture, platform::desktop::Windows& windows,
                 Seams seams)
      : capture_(capture), windows_(windows), seams_(std::move(seams)) {}

  // `own`: the window ids of the system's own windows (covers, block window, panels), taken by
  // the caller on the thread that owns them.
  platform::Outcome<std::vector<ShieldScreen>, CaptureFailure> capture(
      const std::set<platform::desktop::WindowId>& own);

 private:
  platform::desktop::ScreenCapture& capture_;
  platform::desktop::Windows& windows_;
  Seams seams_;
};

}  // namespace MacAIShield
