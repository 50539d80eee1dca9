#pragma once

// Screen pictures on an X server through the Composite extension: every top-level window keeps
// its whole content in a picture of its own (redirection), even where other windows cover it;
// a capture lays those pictures on one another from the bottom up, leaving out the windows it
// was asked to, and reads each screen's part (through shared memory where the server offers it).
//
// The redirection starts when the capturer opens and lasts as long as it: a window covered
// before that shows what covered it until it next draws itself, so open the capturer at start,
// before any cover goes up.

#include <memory>
#include <mutex>

#include "platform/core/outcome.hpp"
#include "platform/desktop/capture.hpp"
#include "platform/desktop/x11_open.hpp"

namespace platform::desktop {

namespace x11 {
class Connection;
}

class X11ScreenCapture final : public ScreenCapture {
 public:
  // Unavailable without the Composite (0.2 or later) and RENDER extensions.
  static Outcome<std::unique_ptr<X11ScreenCapture>, Unavailable> open(const X11Options& options);
  ~X11ScreenCapture() override;

  // The desktop's background shows where no window is: the root window's background picture
  // when one is published (_XROOTPMAP_ID), else black. The pointer is not drawn.
  Outcome<std::vector<ScreenPicture>, CaptureFailure> capture(
      const CaptureRequest& request) override;

 private:
  class Canvas;
  explicit X11ScreenCapture(std::unique_ptr<x11::Connection> connection);

  std::mutex mutex_;
  std::unique_ptr<x11::Connection> connection_;
};

}  // namespace platform::desktop
