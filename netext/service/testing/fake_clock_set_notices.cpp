/*
 * Keeps one queue and handler under a mutex and posts the handler for each clockSet; a notice
 * already posted is not taken back by stop.
 */
#include "netext/service/testing/fake_clock_set_notices.hpp"

#include <utility>

namespace netext::service {

bool FakeClockSetNotices::start(platform::Executor& queue, Handler handler) {
  std::lock_guard lock(mutex_);
  queue_ = &queue;
  handler_ = std::move(handler);
  return true;
}

void FakeClockSetNotices::stop() {
  std::lock_guard lock(mutex_);
  queue_ = nullptr;
  handler_ = nullptr;
}

void FakeClockSetNotices::clockSet() {
  std::lock_guard lock(mutex_);
  if (queue_ != nullptr && handler_) queue_->post(handler_);
}

}  // namespace netext::service
