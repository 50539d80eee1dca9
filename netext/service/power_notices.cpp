#include "netext/service/power_notices.hpp"

#include <utility>

#include "netext/service/power_once.hpp"

namespace netext {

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
  queue.schedule(PowerNotices::sleepHold, [once] { once(); });
}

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
  queue_->post([handlers = handlers_, queue, allowed = allowed_] {
    handlers->willSleep(*queue, [allowed] { ++*allowed; });
  });
}

int FakePowerNotices::allowed() const { return allowed_->load(); }

bool FakePowerNotices::started() const {
  std::lock_guard lock(mutex_);
  return queue_ != nullptr;
}

}  // namespace netext
