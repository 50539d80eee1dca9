/*
 * Passes the login manager's wake and sleep notices to replaceable handlers on the caller's queue,
 * and shutdown announcements to a fixed callback.
 */
#include "netext/service/login_manager_power_notices.hpp"

#include <utility>

namespace netext::service {

LoginManagerPowerNotices::LoginManagerPowerNotices(
    platform::Logger logger, std::function<void()> onShutdown,
    platform::power::LoginManagerPower::Options options)
    : power_(std::move(logger), std::move(options)), onShutdown_(std::move(onShutdown)) {}

LoginManagerPowerNotices::~LoginManagerPowerNotices() { stop(); }

bool LoginManagerPowerNotices::start(platform::Executor& queue, OnPower onPower,
                                     WillSleep willSleep) {
  std::lock_guard lock(mutex_);
  // Set before registering, so that the first notice already finds its handlers.
  handlers_->set(std::move(onPower), std::move(willSleep));
  // The first successful registration wins; later calls only replace the handlers.
  if (started_) return true;
  // The callbacks share ownership of handlers_ and do not capture `this`, so tasks still queued
  // can outlive this object. The queue is held by reference and must outlive them.
  started_ = power_.start({
      .woke = [&queue, handlers = handlers_] { queue.post([handlers] { handlers->poweredOn(); }); },
      .willSleep =
          [&queue, handlers = handlers_](std::function<void()> allow) {
            queue.post([&queue, handlers, allow = std::move(allow)]() mutable {
              handlers->willSleep(queue, std::move(allow));
            });
          },
      .shutdownAnnounced =
          [onShutdown = onShutdown_] {
            // Called directly, without the hop to the queue.
            if (onShutdown) onShutdown();
          },
  });
  return started_;
}

void LoginManagerPowerNotices::stop() {
  power_.stop();
  handlers_->clear();
}

}  // namespace netext::service
