#include "platform/queue/serial_queue.hpp"

#include <algorithm>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/clock/boot_clock.hpp"

namespace platform {
namespace {

// Asio sleeps on CLOCK_MONOTONIC, which stands still while the machine
// sleeps. Capping every wait at one second makes the loop look at the boot
// clock again soon after a wake, so a timer that fell due during sleep fires
// then and not one whole sleep late.
struct BootWaitTraits {
  static constexpr BootClock::duration kMaxWait = std::chrono::seconds(1);
  static BootClock::duration to_wait_duration(const BootClock::duration& d) {
    return std::min(d, kMaxWait);
  }
  static BootClock::duration to_wait_duration(const BootClock::time_point& t) {
    const auto now = BootClock::now();
    return t <= now ? BootClock::duration::zero() : std::min(t - now, kMaxWait);
  }
};

using BootTimer = asio::basic_waitable_timer<BootClock, BootWaitTraits>;

BootClock::duration toDuration(double seconds) {
  return std::chrono::duration_cast<BootClock::duration>(std::chrono::duration<double>(seconds));
}

BootClock::time_point toTimePoint(double seconds) {
  return BootClock::time_point(toDuration(seconds));
}

// One timer of the queue. The asio timer is touched under `mutex` only, as
// cancel() comes from any thread; it is engaged only while the queue owns
// the timer, so it never outlives the io_context.
struct QueueTimer final : TimerControl {
  QueueTimer(std::function<void()> task, double interval)
      : task(std::move(task)), interval(interval) {}

  void cancel() override {
    std::lock_guard lock(mutex);
    cancelled = true;
    if (timer) timer->cancel();
  }

  std::mutex mutex;
  bool cancelled = false;
  std::optional<BootTimer> timer;
  std::function<void()> task;  // run and released on the queue's thread only
  const double interval;       // 0 for a timer that runs once
};

}  // namespace

struct SerialQueue::Impl {
  explicit Impl(std::string label) : label(std::move(label)) {}

  void arm(const std::shared_ptr<QueueTimer>& timer) {
    timer->timer->async_wait([this, timer](std::error_code error) { fire(timer, error); });
  }

  void fire(const std::shared_ptr<QueueTimer>& timer, std::error_code error) {
    bool run = false;
    {
      std::lock_guard lock(timer->mutex);
      run = !error && !timer->cancelled;
    }
    if (!run) return finish(timer);
    timer->task();
    if (timer->interval > 0) {
      std::lock_guard lock(timer->mutex);
      if (!timer->cancelled) {
        const double due = BootClock::seconds(timer->timer->expiry());
        const double now = BootClock::seconds(BootClock::now());
        timer->timer->expires_at(toTimePoint(Executor::nextDue(due, timer->interval, now)));
        return arm(timer);
      }
    }
    finish(timer);
  }

  // Releases a timer that will not run again. The task is destroyed outside
  // every lock, as its captures may cancel timers of their own.
  void finish(const std::shared_ptr<QueueTimer>& timer) {
    std::function<void()> task;
    {
      std::lock_guard lock(timer->mutex);
      timer->timer.reset();
      task.swap(timer->task);
    }
    std::lock_guard lock(mutex);
    timers.erase(timer);
  }

  const std::string label;
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  std::mutex mutex;  // guards stopped and timers
  bool stopped = false;
  std::unordered_set<std::shared_ptr<QueueTimer>> timers;
  std::mutex joinMutex;
  std::thread thread;
  std::thread::id threadId;
};

SerialQueue::SerialQueue(std::string label) : impl_(std::make_unique<Impl>(std::move(label))) {
  impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
  impl_->threadId = impl_->thread.get_id();
}

SerialQueue::~SerialQueue() {
  stop();
  // A queue destroyed by its own task cannot wait for that task: join throws,
  // and out of a destructor that ends the process, as the error deserves.
  join();
  // The loop has run dry, so every timer has finished; release any left
  // before the io_context goes.
  for (const auto& timer : impl_->timers) {
    std::lock_guard lock(timer->mutex);
    timer->timer.reset();
  }
}

const std::string& SerialQueue::label() const { return impl_->label; }

void SerialQueue::post(std::function<void()> task) {
  std::lock_guard lock(impl_->mutex);
  if (impl_->stopped) return;
  asio::post(impl_->io, std::move(task));
}

TimerHandle SerialQueue::schedule(double delaySeconds, std::function<void()> task) {
  return startTimer(validDelay(delaySeconds), 0, std::move(task));
}

TimerHandle SerialQueue::scheduleRepeating(double intervalSeconds, std::function<void()> task) {
  const double interval = validInterval(intervalSeconds);
  return startTimer(interval, interval, std::move(task));
}

TimerHandle SerialQueue::startTimer(double delaySeconds, double intervalSeconds,
                                    std::function<void()> task) {
  auto timer = std::make_shared<QueueTimer>(std::move(task), intervalSeconds);
  std::lock_guard lock(impl_->mutex);
  if (impl_->stopped) return {};
  impl_->timers.insert(timer);
  std::lock_guard timerLock(timer->mutex);
  timer->timer.emplace(impl_->io);
  timer->timer->expires_after(toDuration(delaySeconds));
  impl_->arm(timer);
  return TimerHandle(timer);
}

bool SerialQueue::isCurrent() const { return std::this_thread::get_id() == impl_->threadId; }

void SerialQueue::stop() {
  std::vector<std::shared_ptr<QueueTimer>> timers;
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->stopped) return;
    impl_->stopped = true;
    timers.assign(impl_->timers.begin(), impl_->timers.end());
  }
  for (const auto& timer : timers) timer->cancel();
  // Posts and timers are refused from now on, so once the work accepted so
  // far has run, the loop finds nothing left and returns.
  impl_->work.reset();
}

void SerialQueue::join() {
  if (isCurrent()) {
    throw Failure(Failure::Kind::calledOnQueue, "join called on queue " + impl_->label);
  }
  std::lock_guard lock(impl_->joinMutex);
  if (impl_->thread.joinable()) impl_->thread.join();
}

void SerialQueue::runSync(const std::function<void()>& task) {
  if (isCurrent()) {
    throw Failure(Failure::Kind::calledOnQueue, "sync called on queue " + impl_->label);
  }
  // The packaged task hands whatever the task throws to the caller, so the
  // queue's thread goes on. Shared, so that a task the loop drops without
  // running breaks its promise and the caller is woken instead of waiting for
  // ever.
  auto job = std::make_shared<std::packaged_task<void()>>([&task] { task(); });
  auto finished = job->get_future();
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->stopped) {
      throw Failure(Failure::Kind::stopped, "sync on stopped queue " + impl_->label);
    }
    asio::post(impl_->io, [job] { (*job)(); });
  }
  finished.get();
}

}  // namespace platform
