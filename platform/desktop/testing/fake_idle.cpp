/*
 * Keeps a settable idle time and saver state under one mutex; a changed saver state is posted
 * through the delivery slot that start() and stop() control.
 */
#include "platform/desktop/testing/fake_idle.hpp"

namespace platform::desktop {

void FakeIdle::setIdleSeconds(std::optional<double> seconds) {
  std::lock_guard lock(mutex_);
  idleSeconds_ = seconds;
}

void FakeIdle::setScreenSaver(ScreenSaverState state) {
  std::lock_guard lock(mutex_);
  // Setting the state already held posts nothing: off is the initial value, so a first call with
  // off is silent.
  if (state == state_) return;
  state_ = state;
  delivery_.post(state);
}

std::optional<double> FakeIdle::idleSeconds() {
  std::lock_guard lock(mutex_);
  return idleSeconds_;
}

ScreenSaverState FakeIdle::screenSaver() {
  std::lock_guard lock(mutex_);
  return state_;
}

bool FakeIdle::start(Executor& queue, SaverHandler handler) {
  std::lock_guard lock(mutex_);
  return delivery_.start(queue, std::move(handler));
}

void FakeIdle::stop() {
  std::lock_guard lock(mutex_);
  delivery_.stop();
}

}  // namespace platform::desktop
