#pragma once

#include <mutex>

#include "netext/service/time_keeper_clock_set.hpp"
#include "platform/queue/executor.hpp"

namespace netext::service {

// Clock-set notices driven by a test.
class FakeClockSetNotices final : public ClockSetNotices {
 public:
  bool start(platform::Executor& queue, Handler handler) override;
  void stop() override;
  // Posts one notice to the registered queue; nothing without a registration.
  void clockSet();

 private:
  std::mutex mutex_;
  platform::Executor* queue_ = nullptr;
  Handler handler_;
};

}  // namespace netext::service
