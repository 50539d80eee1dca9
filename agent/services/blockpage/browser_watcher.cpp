/*
 * Turns window events into a limited stream of "look at this browser again" calls while armed.
 * arm() sets the deadline, refresh() keeps observed_ on the front browser, and handOver()
 * schedules deliver(), which checks everything again before calling onChange. The state has no
 * lock, so all calls must come on the main executor.
 */
#include "agent/services/blockpage/browser_watcher.hpp"

#include <algorithm>
#include <variant>

namespace MarvaneBlockPage {

using platform::logPublic;

BrowserWatcher::BrowserWatcher(Seams parts) : parts_(std::move(parts)) {}

bool BrowserWatcher::armed() const {
  return armedUntil_ && armedUntil_->secondsSince1970() > parts_.clock.now().secondsSince1970();
}

void BrowserWatcher::arm(platform::Date until) {
  const double now = parts_.clock.now().secondsSince1970();
  if (until.secondsSince1970() <= now) return;
  // A deadline that is not later leaves the running timer alone, but the front browser is still
  // looked up again.
  if (armedUntil_ && armedUntil_->secondsSince1970() >= until.secondsSince1970()) {
    refresh(false);
    return;
  }
  armedUntil_ = until;
  disarm_.cancel();
  // The extra second makes the timer fire when armed() is already false: armed at 1000 until 1600,
  // it fires after 601 seconds.
  disarm_ = parts_.main.schedule(until.secondsSince1970() - now + 1, [this] { expire(); });
  refresh(false);
}

void BrowserWatcher::windowEvent(const platform::desktop::WindowEvent& event) {
  if (std::holds_alternative<platform::desktop::ActiveWindowChanged>(event)) {
    refresh(true);
  } else if (std::holds_alternative<platform::desktop::WindowListChanged>(event)) {
    refresh(false);
  } else if (const auto* title = std::get_if<platform::desktop::WindowTitleChanged>(&event)) {
    if (!observed_ || !parts_.ownerOf) return;
    if (parts_.ownerOf(title->window) == observed_->pid) handOver();
  }
}

void BrowserWatcher::refresh(bool handing) {
  const auto front = armed() ? parts_.frontmost() : std::nullopt;
  if (!front) {
    observed_.reset();
    return;
  }
  if (!observed_ || observed_->pid != front->pid) {
    observed_ = front;
    parts_.log.debug("watching %{public}s for a retry",
                     {logPublic(BrowserTabs::name(front->browser))});
  }
  if (handing) handOver();
}

void BrowserWatcher::handOver() {
  // While a delivery is pending, further events fold into it.
  if (pending_ || !armed() || !observed_) return;
  pending_ = true;
  const double now = parts_.clock.continuousSeconds();
  // If the last hand-over was at 10.0 and it is now 10.3, the wait is 0.7; at 15.0 the sum is
  // negative and the shortest wait of 0.2 applies.
  const double wait = std::max(kShortestWait, lastHanded_ + kBetweenHandOvers - now);
  parts_.main.schedule(wait, [this] { deliver(); });
}

void BrowserWatcher::deliver() {
  pending_ = false;
  if (!armed() || !observed_) return;
  const auto front = parts_.frontmost();
  // The front may have changed during the wait; such a delivery is dropped without touching
  // lastHanded_, so it does not delay the next one.
  if (!front || front->browser != observed_->browser) return;
  lastHanded_ = parts_.clock.continuousSeconds();
  if (onChange) onChange(observed_->browser);
}

void BrowserWatcher::expire() {
  armedUntil_.reset();
  observed_.reset();
}

}  // namespace MarvaneBlockPage
