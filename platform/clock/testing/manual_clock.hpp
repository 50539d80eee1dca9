#pragma once

#include <mutex>
#include <string>

#include "platform/clock/clock.hpp"

namespace platform {

// A clock for tests, driven by hand. Safe to read and drive from any thread.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(Date wall = Date(1'700'000'000.0), double continuousSeconds = 1000.0,
                       std::string bootSessionId = "manual-boot-1");

  Date now() const override;
  double continuousSeconds() const override;
  std::string bootSessionId() const override;

  // Time passes: both the wall clock and the continuous clock move forward.
  // Throws std::invalid_argument for a negative or non-finite amount.
  void advance(double seconds);

  // The user or the network sets the wall clock; the continuous clock is
  // untouched. setNow sets it to a date, jumpWall moves it by an offset.
  void setNow(Date wall);
  void jumpWall(double seconds);

  // The machine restarts: a new boot session whose continuous clock starts
  // again at continuousAfterBoot; the wall clock keeps its time. Throws
  // std::invalid_argument when the id is empty or equals the current one, or
  // the continuous reading is negative or not finite.
  void reboot(std::string newBootSessionId, double continuousAfterBoot = 1.0);

 private:
  mutable std::mutex mutex_;
  Date wall_;
  double continuous_;
  std::string bootId_;
};

}  // namespace platform
