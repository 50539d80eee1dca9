#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "netext/service/power_notices.hpp"

namespace netext::service {

// Power notices driven by a test.
class FakePowerNotices final : public PowerNotices {
 public:
  explicit FakePowerNotices(bool refuse = false) : refuse_(refuse) {}

  bool start(platform::Executor& queue, OnPower onPower, WillSleep willSleep) override;
  void stop() override;

  // Posts a notice to the registered queue. willSleep counts in `allowed()` when the machine
  // is let sleep. Without a registration nothing happens.
  void wake();
  void willSleep();
  int allowed() const;
  bool started() const;

 private:
  const bool refuse_;
  mutable std::mutex mutex_;
  platform::Executor* queue_ = nullptr;
  std::shared_ptr<PowerNoticeHandlers> handlers_ = std::make_shared<PowerNoticeHandlers>();
  std::shared_ptr<std::atomic<int>> allowed_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace netext::service
