#pragma once

// Keys typed into one window through the X server's test extension (XTest).
//
// The check and the keys happen while the server serves this connection alone (a server grab):
// no window manager or application can move the focus between "the target has it" and the keys
// going out, so keys meant for a covered browser never land in another window.

#include <memory>
#include <mutex>

#include "platform/core/outcome.hpp"
#include "platform/desktop/input.hpp"
#include "platform/desktop/x11_open.hpp"

namespace platform::desktop {

namespace x11 {
class Connection;
}

class X11KeyInput final : public KeyInput {
 public:
  // Unavailable without the XTEST extension.
  static Outcome<std::unique_ptr<X11KeyInput>, Unavailable> open(const X11Options& options);
  ~X11KeyInput() override;

  // Sent only when `target` is the window manager's active window and the keyboard focus is on
  // it or inside it.
  KeySendOutcome sendTo(WindowId target, const KeyChord& chord) override;

 private:
  explicit X11KeyInput(std::unique_ptr<x11::Connection> connection);
  bool targetHasFocus(WindowId target);

  std::mutex mutex_;
  std::unique_ptr<x11::Connection> connection_;
};

}  // namespace platform::desktop
