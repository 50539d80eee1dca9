#pragma once

// How long the user has not touched the keyboard or the pointer, and whether the screen saver
// runs.
//
//   if (idle.idleSeconds().value_or(0) < 300) count(front);
//   idle.start(mainQueue, [&](ScreenSaverState state) { state == ScreenSaverState::on ? pause()
//                                                                                    : resume();
//                                                                                    });

#include <functional>
#include <optional>

#include "platform/queue/executor.hpp"

namespace platform::desktop {

enum class ScreenSaverState {
  off,       // the screen shows the desktop
  on,        // the screen saver (or the blanked screen) is up
  disabled,  // the display has no screen saver
};

class Idle {
 public:
  using SaverHandler = std::function<void(ScreenSaverState)>;

  virtual ~Idle() = default;
  // Seconds since the last input of any kind, from any device; none when the display cannot
  // tell.
  virtual std::optional<double> idleSeconds() = 0;
  virtual ScreenSaverState screenSaver() = 0;

  // Delivers each change of the screen saver's state on `queue`. False when it cannot be
  // watched or was started before.
  virtual bool start(Executor& queue, SaverHandler handler) = 0;
  // Once it returns no handler starts again. Idempotent.
  virtual void stop() = 0;
};

}  // namespace platform::desktop
