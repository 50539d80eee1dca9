/*
 * Keeps the two power handlers under a mutex and calls copies of them with the mutex released, so
 * a handler may itself call set or clear without a deadlock.
 */
#include "netext/service/power_notices.hpp"

#include <utility>

#include "netext/service/power_once.hpp"

namespace netext::service {

void PowerNoticeHandlers::set(PowerNotices::OnPower onPower, PowerNotices::WillSleep willSleep) {
  std::lock_guard lock(mutex_);
  onPower_ = std::move(onPower);
  willSleep_ = std::move(willSleep);
}

void PowerNoticeHandlers::clear() { set(nullptr, nullptr); }

void PowerNoticeHandlers::poweredOn() {
  PowerNotices::OnPower onPower;
  {
    std::lock_guard lock(mutex_);
    onPower = onPower_;
  }
  if (onPower) onPower(true);
}

void PowerNoticeHandlers::willSleep(platform::Executor& queue, std::function<void()> allow) {
  PowerNotices::OnPower onPower;
  PowerNotices::WillSleep willSleep;
  {
    std::lock_guard lock(mutex_);
    onPower = onPower_;
    willSleep = willSleep_;
  }
  if (onPower) onPower(false);
  if (!willSleep) {
    allow();
    return;
  }
  const Once once(std::move(allow));
  willSleep([once] { once(); });
  // Scheduled even if the handler has already completed; the copies of `once` share one action, so
  // the later run finds nothing to do.
  queue.schedule(PowerNotices::sleepHold, [once] { once(); });
}

}  // namespace netext::service
