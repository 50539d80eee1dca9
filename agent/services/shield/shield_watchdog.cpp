/*
 * Measures how long ago the last beat came and ends the process when that is too long. beat() and
 * the two cover setters write one State under the mutex, and the repeating timer has check() read
 * it on the watchdog's queue. Setting a cover flag does not count as a beat.
 */
#include "agent/services/shield/shield_watchdog.hpp"

#include <unistd.h>

#include "platform/log/log_argument.hpp"

namespace MacAIShield {

ShieldWatchdog::ShieldWatchdog(platform::Executor& queue, const platform::Clock& clock,
                               platform::Logger log, Options options)
    : queue_(queue), clock_(clock), log_(std::move(log)), options_(std::move(options)) {
  // Construction counts as the first beat; from 0 the age would be the clock's whole reading, and
  // the first check could end the agent at once.
  state_.beat = clock_.continuousSeconds();
  if (!options_.end) options_.end = [](int status) { ::_exit(status); };
}

void ShieldWatchdog::start() {
  std::lock_guard lock(mutex_);
  if (timer_) return;
  timer_ = queue_.scheduleRepeating(options_.checkEvery, [this] { check(); });
}

void ShieldWatchdog::beat() {
  const double now = clock_.continuousSeconds();
  std::lock_guard lock(mutex_);
  state_.beat = now;
}

void ShieldWatchdog::setCoversUp(bool up) {
  std::lock_guard lock(mutex_);
  state_.coversUp = up;
}

void ShieldWatchdog::setDesktopCoversUp(bool up) {
  std::lock_guard lock(mutex_);
  state_.desktopCoversUp = up;
}

void ShieldWatchdog::check() {
  State state;
  {
    // Copied under the lock, so logging and ending the process never hold up a beat.
    std::lock_guard lock(mutex_);
    state = state_;
  }
  const double age = clock_.continuousSeconds() - state.beat;
  if (state.coversUp || state.desktopCoversUp) {
    // With the default limits, an age of 12 s ends the process under a cover, while without one it
    // runs on until past 60 s.
    if (age <= options_.limit) return;
    log_.fault("main thread frozen with a cover up: Marvane Agent ends itself so the cover goes");
  } else {
    if (age <= options_.bareLimit) return;
    log_.fault(
        "main thread frozen for %{public}ld s: Marvane Agent ends itself to be started again",
        {platform::logPublic(static_cast<long>(age))});
  }
  options_.end(exitStatus);
}

}  // namespace MacAIShield
