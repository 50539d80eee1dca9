#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

// What a TimerHandle stops; each executor has its own kind of timer.
class TimerControl {
 public:
  virtual ~TimerControl() = default;
  virtual void cancel() = 0;
};

// A scheduled timer. Copies refer to the same timer.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::shared_ptr<TimerControl> control) : control_(std::move(control)) {}

  // Once this returns the timer's task does not start again; a run that has
  // already begun on the executor finishes. Idempotent, harmless after the
  // timer fired or its executor ended, callable from any thread.
  void cancel() const {
    if (control_) control_->cancel();
  }

  // False for a handle without a timer: default-made, or refused by a stopped
  // queue.
  explicit operator bool() const { return control_ != nullptr; }

 private:
  std::shared_ptr<TimerControl> control_;
};

// Runs tasks one at a time, in the order they were posted, and runs timers on
// the continuous clock (it keeps counting while the machine sleeps).
// Components take an Executor so that tests can drive them by hand.
//
// A task must not throw: an exception escaping a posted or timer task is a
// programming error and ends the process. sync() is the exception: it hands
// the task's exception back to its caller.
class Executor {
 public:
  class Failure : public std::runtime_error {
   public:
    enum class Kind {
      calledOnQueue,  // a blocking call made from the queue's own task would deadlock
      stopped,        // the queue no longer takes tasks
    };
    Failure(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

   private:
    Kind kind_;
  };

  // Longest delay or interval a timer takes; longer ones are shortened to it.
  static constexpr double kMaxDelaySeconds = 1e9;

  virtual ~Executor() = default;

  virtual void post(std::function<void()> task) = 0;

  // Runs the task once after delaySeconds (a negative delay means now).
  // Throws std::invalid_argument for a delay that is not a number.
  virtual TimerHandle schedule(double delaySeconds, std::function<void()> task) = 0;

  // Runs the task every intervalSeconds, the first time one interval from
  // now. A run that falls behind (the machine slept, the queue was busy)
  // runs once and the next follows one interval later: missed runs do not
  // pile up. Throws std::invalid_argument unless the interval is positive.
  virtual TimerHandle scheduleRepeating(double intervalSeconds, std::function<void()> task) = 0;

  // Whether the caller runs as a task of this executor.
  virtual bool isCurrent() const = 0;

  // Runs the task after the tasks posted before it, waits for it and returns
  // its result or rethrows its exception. Throws Failure(calledOnQueue) when
  // called from a task of this executor.
  template <class F>
  std::invoke_result_t<F&> sync(F&& task) {
    using Result = std::invoke_result_t<F&>;
    static_assert(!std::is_reference_v<Result>, "sync returns values, not references");
    if constexpr (std::is_void_v<Result>) {
      runSync([&] { task(); });
    } else {
      std::optional<Result> result;
      runSync([&] { result.emplace(task()); });
      return std::move(*result);
    }
  }

 protected:
  virtual void runSync(const std::function<void()>& task) = 0;

  // The rules every executor shares for turning arguments into times.
  static double validDelay(double seconds);
  static double validInterval(double seconds);
  // When a repeating timer that was due at `due` runs next, given the time now.
  static double nextDue(double due, double interval, double now);
};

}  // namespace platform
