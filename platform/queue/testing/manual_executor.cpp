#include "platform/queue/testing/manual_executor.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace platform {

struct ManualExecutor::Timer final : TimerControl {
  Timer(std::function<void()> task, double due, double interval, std::uint64_t sequence)
      : task(std::move(task)), due(due), interval(interval), sequence(sequence) {}

  void cancel() override { cancelled = true; }

  std::atomic<bool> cancelled = false;
  std::function<void()> task;
  double due;              // on the clock's continuous seconds; guarded by the executor
  const double interval;   // 0 for a timer that runs once
  std::uint64_t sequence;  // orders timers due at the same time; guarded by the executor
};

ManualExecutor::ManualExecutor(ManualClock& clock) : clock_(clock) {}

void ManualExecutor::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

TimerHandle ManualExecutor::schedule(double delaySeconds, std::function<void()> task) {
  return startTimer(validDelay(delaySeconds), 0, std::move(task));
}

TimerHandle ManualExecutor::scheduleRepeating(double intervalSeconds, std::function<void()> task) {
  const double interval = validInterval(intervalSeconds);
  return startTimer(interval, interval, std::move(task));
}

TimerHandle ManualExecutor::startTimer(double delaySeconds, double intervalSeconds,
                                       std::function<void()> task) {
  const double due = clock_.continuousSeconds() + delaySeconds;
  std::lock_guard lock(mutex_);
  auto timer = std::make_shared<Timer>(std::move(task), due, intervalSeconds, nextSequence_++);
  timers_.push_back(timer);
  return TimerHandle(timer);
}

bool ManualExecutor::isCurrent() const {
  std::lock_guard lock(mutex_);
  return depth_ > 0 && runner_ == std::this_thread::get_id();
}

void ManualExecutor::run(const std::function<void()>& task) {
  {
    std::lock_guard lock(mutex_);
    ++depth_;
    runner_ = std::this_thread::get_id();
  }
  struct Leave {
    ManualExecutor& executor;
    ~Leave() {
      std::lock_guard lock(executor.mutex_);
      --executor.depth_;
    }
  } leave{*this};
  task();
}

bool ManualExecutor::runNextTask() {
  std::function<void()> task;
  {
    std::lock_guard lock(mutex_);
    if (tasks_.empty()) return false;
    task = std::move(tasks_.front());
    tasks_.pop_front();
  }
  run(task);
  return true;
}

bool ManualExecutor::fireNextDueTimer(double limit) {
  std::shared_ptr<Timer> timer;
  {
    std::lock_guard lock(mutex_);
    std::erase_if(timers_, [](const auto& t) { return t->cancelled.load(); });
    const auto earliest = std::min_element(timers_.begin(), timers_.end(), [](auto& a, auto& b) {
      return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
    });
    if (earliest == timers_.end() || (*earliest)->due > limit) return false;
    timer = *earliest;
    timers_.erase(earliest);
  }
  run(timer->task);
  if (timer->interval > 0 && !timer->cancelled) {
    const double next = nextDue(timer->due, timer->interval, clock_.continuousSeconds());
    std::lock_guard lock(mutex_);
    timer->due = next;
    timer->sequence = nextSequence_++;
    timers_.push_back(timer);
  }
  return true;
}

std::size_t ManualExecutor::runPending() {
  std::size_t count = 0;
  {
    std::lock_guard lock(mutex_);
    count = tasks_.size();
  }
  for (std::size_t i = 0; i < count; ++i) runNextTask();
  return count;
}

std::size_t ManualExecutor::runUntilIdle() { return drain(clock_.continuousSeconds()); }

std::size_t ManualExecutor::drain(double limit) {
  std::size_t count = 0;
  while (runNextTask() || fireNextDueTimer(std::max(limit, clock_.continuousSeconds()))) ++count;
  return count;
}

std::size_t ManualExecutor::advance(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    throw std::invalid_argument("time advanced must be finite and not negative");
  }
  const double target = clock_.continuousSeconds() + seconds;
  std::size_t count = runUntilIdle();
  for (;;) {
    double due = 0;
    {
      std::lock_guard lock(mutex_);
      std::erase_if(timers_, [](const auto& t) { return t->cancelled.load(); });
      const auto earliest = std::min_element(timers_.begin(), timers_.end(),
                                             [](auto& a, auto& b) { return a->due < b->due; });
      if (earliest == timers_.end() || (*earliest)->due > target) break;
      due = (*earliest)->due;
    }
    // Stepping the clock by a difference can land an ulp short of the due
    // time, so the timers are fired up to the due time itself.
    clock_.advance(std::max(0.0, due - clock_.continuousSeconds()));
    count += drain(due);
  }
  clock_.advance(std::max(0.0, target - clock_.continuousSeconds()));
  return count + runUntilIdle();
}

std::size_t ManualExecutor::pendingTasks() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

std::size_t ManualExecutor::activeTimers() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->cancelled; }));
}

void ManualExecutor::runSync(const std::function<void()>& task) {
  if (isCurrent()) {
    throw Failure(Failure::Kind::calledOnQueue, "sync called from a task of the executor");
  }
  runPending();
  run(task);
}

}  // namespace platform
