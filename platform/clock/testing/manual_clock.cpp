#include "platform/clock/testing/manual_clock.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

void requireNonNegative(double seconds, const char* what) {
  if (!std::isfinite(seconds) || seconds < 0) {
    throw std::invalid_argument(std::string(what) + " must be finite and not negative");
  }
}

}  // namespace

ManualClock::ManualClock(Date wall, double continuousSeconds, std::string bootSessionId)
    : wall_(wall), continuous_(continuousSeconds), bootId_(std::move(bootSessionId)) {
  requireNonNegative(continuousSeconds, "continuous seconds");
}

Date ManualClock::now() const {
  std::lock_guard lock(mutex_);
  return wall_;
}

double ManualClock::continuousSeconds() const {
  std::lock_guard lock(mutex_);
  return continuous_;
}

std::string ManualClock::bootSessionId() const {
  std::lock_guard lock(mutex_);
  return bootId_;
}

void ManualClock::advance(double seconds) {
  requireNonNegative(seconds, "time advanced");
  std::lock_guard lock(mutex_);
  wall_ = wall_.adding(seconds);
  continuous_ += seconds;
}

void ManualClock::setNow(Date wall) {
  std::lock_guard lock(mutex_);
  wall_ = wall;
}

void ManualClock::jumpWall(double seconds) {
  std::lock_guard lock(mutex_);
  wall_ = wall_.adding(seconds);
}

void ManualClock::reboot(std::string newBootSessionId, double continuousAfterBoot) {
  requireNonNegative(continuousAfterBoot, "continuous seconds after boot");
  std::lock_guard lock(mutex_);
  if (newBootSessionId.empty() || newBootSessionId == bootId_) {
    throw std::invalid_argument("a reboot needs a new, non-empty boot session id");
  }
  bootId_ = std::move(newBootSessionId);
  continuous_ = continuousAfterBoot;
}

}  // namespace platform
