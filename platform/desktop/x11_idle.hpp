#pragma once

// Idle time and the screen saver through the X server's screen-saver extension
// (MIT-SCREEN-SAVER). Input made through XTest counts as input, as the user's does.

#include <memory>
#include <mutex>

#include "platform/core/outcome.hpp"
#include "platform/desktop/idle.hpp"
#include "platform/desktop/internal/x11_watch.hpp"
#include "platform/desktop/x11_open.hpp"

namespace platform::desktop {

class X11Idle final : public Idle {
 public:
  // Unavailable without the MIT-SCREEN-SAVER extension.
  static Outcome<std::unique_ptr<X11Idle>, Unavailable> open(const X11Options& options);
  ~X11Idle() override;

  std::optional<double> idleSeconds() override;
  ScreenSaverState screenSaver() override;
  bool start(Executor& queue, SaverHandler handler) override;
  void stop() override;

 private:
  class Watch;
  X11Idle(std::unique_ptr<x11::Connection> connection, X11Options options);

  X11Options options_;
  std::mutex queryMutex_;
  std::unique_ptr<x11::Connection> queries_;
  x11::WatchSlot<Watch> watch_;
};

}  // namespace platform::desktop
