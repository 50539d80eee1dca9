/*
 * Quits an application in two steps: its windows are asked to close, and SIGTERM follows if it
 * outlives the grace period. `quit` pins the process first, then either signals it at once or
 * parks a timer in `timers_` that owns the pidfd. `stop` empties that map, and `mutex_` guards it
 * together with `stopped_`.
 */
#include "platform/desktop/apps_quit.hpp"

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>
#include <utility>

#include "platform/xpc/process_pin.hpp"

// Older C library headers lack the number of this newer system call.
#ifndef SYS_pidfd_send_signal
#define SYS_pidfd_send_signal 424
#endif

namespace platform::desktop {
namespace {

void terminate(int pidfd) {
  if (xpc::isRunning(pidfd)) ::syscall(SYS_pidfd_send_signal, pidfd, SIGTERM, nullptr, 0);
}

}  // namespace

PoliteQuit::PoliteQuit(Executor& executor, AppWindows& windows, double graceSeconds)
    : executor_(executor), windows_(windows), graceSeconds_(graceSeconds) {}

PoliteQuit::~PoliteQuit() { stop(); }

void PoliteQuit::quit(const RunningApp& app) {
  {
    const std::lock_guard lock(mutex_);
    if (stopped_) return;
  }
  auto pin = xpc::pinProcess(app.pid, xpc::PinDepth::identity);
  // The pid may have passed to another process since `app` was listed; a differing start time
  // shows it.
  if (!pin || pin->startTime != app.startTicks) return;
  if (windows_.requestClose(app.pid) == 0) {
    terminate(pin->pidfd.get());
    return;
  }
  const std::lock_guard lock(mutex_);
  if (stopped_) return;
  const std::uint64_t id = nextTimer_++;
  auto pidfd = std::make_shared<fs::OwnedFd>(std::move(pin->pidfd));
  timers_[id] = executor_.schedule(graceSeconds_, [this, id, pidfd] {
    terminate(pidfd->get());
    const std::lock_guard timerLock(mutex_);
    timers_.erase(id);
  });
}

void PoliteQuit::stop() {
  std::map<std::uint64_t, TimerHandle> pending;
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    pending.swap(timers_);
  }
  // Cancelled outside the lock, since a timer already running takes `mutex_` to erase its entry.
  for (const auto& [id, timer] : pending) timer.cancel();
}

}  // namespace platform::desktop
