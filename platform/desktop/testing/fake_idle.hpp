#pragma once

// Idle time and a screen saver that tests set; a change of the saver's state is delivered to
// the handler on the queue given to start(). Thread-safe.

#include <mutex>
#include <optional>

#include "platform/desktop/idle.hpp"
#include "platform/desktop/internal/event_delivery.hpp"

namespace platform::desktop {

class FakeIdle final : public Idle {
 public:
  void setIdleSeconds(std::optional<double> seconds);
  void setScreenSaver(ScreenSaverState state);

  std::optional<double> idleSeconds() override;
  ScreenSaverState screenSaver() override;
  bool start(Executor& queue, SaverHandler handler) override;
  void stop() override;

 private:
  mutable std::mutex mutex_;
  std::optional<double> idleSeconds_ = 0.0;
  ScreenSaverState state_ = ScreenSaverState::off;
  internal::DeliverySlot<ScreenSaverState> delivery_;
};

}  // namespace platform::desktop
