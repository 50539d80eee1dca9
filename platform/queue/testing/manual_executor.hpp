#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/executor.hpp"

namespace platform {

// An executor for tests: nothing runs until the test says so, and timers
// follow the continuous seconds of a ManualClock. Tasks may be posted from any
// thread; they run on the thread that drives the executor, which should be
// one thread at a time.
class ManualExecutor final : public Executor {
 public:
  explicit ManualExecutor(ManualClock& clock);

  void post(std::function<void()> task) override;
  TimerHandle schedule(double delaySeconds, std::function<void()> task) override;
  TimerHandle scheduleRepeating(double intervalSeconds, std::function<void()> task) override;
  bool isCurrent() const override;

  // Runs the tasks posted before this call, in order; tasks they post wait
  // for the next call. Returns how many ran.
  std::size_t runPending();
  // Runs posted tasks and the timers due at the clock's reading, earliest
  // first, until none is left. Returns how many ran.
  std::size_t runUntilIdle();
  // Moves the clock forward by seconds, stopping at each timer's due time to
  // fire it and run what follows, so every task sees the clock at its own due
  // time. Timers due at the same time fire in the order they were scheduled.
  // Returns how many ran. Throws std::invalid_argument for a negative or
  // non-finite amount.
  std::size_t advance(double seconds);

  std::size_t pendingTasks() const;
  std::size_t activeTimers() const;

 protected:
  // Runs the tasks posted before it, then the task, on the calling thread.
  void runSync(const std::function<void()>& task) override;

 private:
  struct Timer;
  TimerHandle startTimer(double delaySeconds, double intervalSeconds, std::function<void()> task);
  bool runNextTask();
  bool fireNextDueTimer(double limit);
  std::size_t drain(double limit);
  void run(const std::function<void()>& task);

  ManualClock& clock_;
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::uint64_t nextSequence_ = 0;
  std::thread::id runner_;
  int depth_ = 0;
};

}  // namespace platform
