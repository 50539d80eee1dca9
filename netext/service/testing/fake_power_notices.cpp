/*
 * Keeps one registration under a mutex and turns test calls into tasks on its queue, so a handler
 * runs when that queue does, not inside wake or willSleep.
 */
#include "netext/service/testing/fake_power_notices.hpp"

#include <utility>

namespace netext::service {

bool FakePowerNotices::start(platform::Executor& queue, OnPower onPower, WillSleep willSleep) {
  if (refuse_) return false;
  std::lock_guard lock(mutex_);
  queue_ = &queue;
  handlers_->set(std::move(onPower), std::move(willSleep));
  return true;
}

void FakePowerNotices::stop() {
  std::lock_guard lock(mutex_);
  queue_ = nullptr;
  handlers_->clear();
}

void FakePowerNotices::wake() {
  std::lock_guard lock(mutex_);
  if (queue_ == nullptr) return;
  queue_->post([handlers = handlers_] { handlers->poweredOn(); });
}

void FakePowerNotices::willSleep() {
  std::lock_guard lock(mutex_);
  if (queue_ == nullptr) return;
  platform::Executor* queue = queue_;
  // The task shares the handlers and the counter instead of capturing this, so both are still
  // there if the fake is destroyed before the queue runs.
  queue_->post([handlers = handlers_, queue, allowed = allowed_] {
    handlers->willSleep(*queue, [allowed] { ++*allowed; });
  });
}

int FakePowerNotices::allowed() const { return allowed_->load(); }

bool FakePowerNotices::started() const {
  std::lock_guard lock(mutex_);
  return queue_ != nullptr;
}

}  // namespace netext::service
