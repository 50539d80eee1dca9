#include "nmh/main_loop.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <future>
#include <stdexcept>
#include <system_error>

#include "platform/clock/boot_clock.hpp"

namespace nmh {

namespace {

// A poll never sleeps longer than this, so a timer due after the machine
// slept (the boot clock counts sleep, poll's time-out does not) runs soon
// after the wake.
constexpr double kLongestWait = 1.0;

double nowSeconds() { return platform::BootClock::seconds(platform::BootClock::now()); }

}  // namespace

struct MainLoop::Timer final : platform::TimerControl {
  Timer(double due, double interval, std::function<void()> task)
      : due(due), interval(interval), task(std::move(task)) {}

  void cancel() override {
    std::lock_guard lock(mutex);
    cancelled = true;
  }
  bool isCancelled() {
    std::lock_guard lock(mutex);
    return cancelled;
  }

  std::mutex mutex;
  bool cancelled = false;
  double due;             // continuous seconds; touched on the loop's thread under the loop's lock
  const double interval;  // 0 for a timer that runs once
  std::function<void()> task;
};

MainLoop::MainLoop() : wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (!wakeFd_.valid()) throw std::system_error(errno, std::generic_category(), "eventfd");
}

MainLoop::~MainLoop() { stop(); }

void MainLoop::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    tasks_.push_back(std::move(task));
  }
  wake();
}

platform::TimerHandle MainLoop::schedule(double delaySeconds, std::function<void()> task) {
  return startTimer(validDelay(delaySeconds), 0, std::move(task));
}

platform::TimerHandle MainLoop::scheduleRepeating(double intervalSeconds,
                                                  std::function<void()> task) {
  const double interval = validInterval(intervalSeconds);
  return startTimer(interval, interval, std::move(task));
}

platform::TimerHandle MainLoop::startTimer(double delaySeconds, double intervalSeconds,
                                           std::function<void()> task) {
  auto timer =
      std::make_shared<Timer>(nowSeconds() + delaySeconds, intervalSeconds, std::move(task));
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return {};
    timers_.push_back(timer);
  }
  wake();
  return platform::TimerHandle(timer);
}

bool MainLoop::isCurrent() const {
  std::lock_guard lock(mutex_);
  return runner_ == std::this_thread::get_id();
}

void MainLoop::runSync(const std::function<void()>& task) {
  if (isCurrent()) throw Failure(Failure::Kind::calledOnQueue, "sync on the main loop from itself");
  // The packaged task hands whatever the task throws to this caller, so the loop goes on.
  auto job = std::make_shared<std::packaged_task<void()>>([&task] { task(); });
  auto future = job->get_future();
  {
    std::lock_guard lock(mutex_);
    if (stopped_) throw Failure(Failure::Kind::stopped, "the main loop has stopped");
    tasks_.push_back([job] { (*job)(); });
  }
  wake();
  try {
    future.get();
  } catch (const std::future_error&) {
    // The loop stopped and dropped the task before running it.
    throw Failure(Failure::Kind::stopped, "the main loop stopped before the task ran");
  }
}

void MainLoop::stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  wake();
}

void MainLoop::wake() {
  const std::uint64_t one = 1;
  // A full counter already wakes the loop; nothing else can fail here.
  [[maybe_unused]] const ssize_t written = ::write(wakeFd_.get(), &one, sizeof one);
}

void MainLoop::drainWake() {
  std::uint64_t count = 0;
  [[maybe_unused]] const ssize_t read = ::read(wakeFd_.get(), &count, sizeof count);
}

void MainLoop::run(int input, const std::function<void()>& readable) {
  {
    std::lock_guard lock(mutex_);
    runner_ = std::this_thread::get_id();
  }
  std::array<pollfd, 2> watched{pollfd{.fd = wakeFd_.get(), .events = POLLIN, .revents = 0},
                                pollfd{.fd = input, .events = POLLIN, .revents = 0}};
  while (runTasks() && runDueTimers()) {
    watched[0].revents = watched[1].revents = 0;
    const int ready = ::poll(watched.data(), watched.size(), pollTimeout());
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    if (watched[0].revents != 0) drainWake();
    if (watched[1].revents != 0) {
      readable();
      // A descriptor that is not open cannot be waited on again.
      if ((watched[1].revents & POLLNVAL) != 0) break;
    }
  }
  std::lock_guard lock(mutex_);
  stopped_ = true;
  tasks_.clear();
  timers_.clear();
  runner_ = {};
}

// Runs the tasks posted so far; false once the loop is stopped.
bool MainLoop::runTasks() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return false;
    batch.swap(tasks_);
  }
  for (auto& task : batch) {
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return false;
    }
    task();
  }
  std::lock_guard lock(mutex_);
  return !stopped_;
}

bool MainLoop::runDueTimers() {
  std::vector<std::shared_ptr<Timer>> due;
  const double now = nowSeconds();
  {
    std::lock_guard lock(mutex_);
    std::erase_if(timers_, [](const auto& timer) { return timer->isCancelled(); });
    for (const auto& timer : timers_) {
      if (timer->due <= now) due.push_back(timer);
    }
    for (const auto& timer : due) {
      if (timer->interval > 0) {
        timer->due = nextDue(timer->due, timer->interval, now);
      } else {
        std::erase(timers_, timer);
      }
    }
  }
  for (const auto& timer : due) {
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return false;
    }
    if (!timer->isCancelled()) timer->task();
  }
  std::lock_guard lock(mutex_);
  return !stopped_;
}

int MainLoop::pollTimeout() const {
  std::lock_guard lock(mutex_);
  if (!tasks_.empty()) return 0;
  if (timers_.empty()) return -1;
  double wait = kLongestWait;
  const double now = nowSeconds();
  for (const auto& timer : timers_) wait = std::min(wait, std::max(0.0, timer->due - now));
  return static_cast<int>(std::ceil(wait * 1000));
}

}  // namespace nmh
