#pragma once

// Notices that the system's wall clock was set (by the user, by time synchronisation): the
// time keeper then looks for a clock jump and asks the backend for the time again.

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/queue/executor.hpp"

namespace netext::service {

class ClockSetNotices {
 public:
  using Handler = std::function<void()>;

  virtual ~ClockSetNotices() = default;

  // Runs the handler on the queue after each setting of the clock. False when the notices
  // cannot be had; the handler then never runs. A second start replaces the first.
  virtual bool start(platform::Executor& queue, Handler handler) = 0;
  // Once it returns the handler does not start again. Idempotent.
  virtual void stop() = 0;
};

// The notices on Linux: a real-time timer armed far in the future with TFD_TIMER_CANCEL_ON_SET
// is cancelled by the kernel whenever the wall clock is set. One thread waits on it and posts
// the handler; stop() (or the destructor) wakes and joins it.
class TimerfdClockSetNotices final : public ClockSetNotices {
 public:
  TimerfdClockSetNotices() = default;
  ~TimerfdClockSetNotices() override;
  TimerfdClockSetNotices(const TimerfdClockSetNotices&) = delete;
  TimerfdClockSetNotices& operator=(const TimerfdClockSetNotices&) = delete;

  bool start(platform::Executor& queue, Handler handler) override;
  void stop() override;

 private:
  void run(int timer, int wake, platform::Executor* queue, Handler handler);

  std::mutex mutex_;
  int timer_ = -1;
  int wake_ = -1;
  std::thread thread_;
};

}  // namespace netext::service
