#pragma once

#include <memory>
#include <string>

#include "platform/clock/clock.hpp"
#include "platform/core/date.hpp"

namespace MacPolicy {

// How the trusted clock reads the machine. Every operation may be called from
// any thread.
class ContinuousClockSource {
 public:
  virtual ~ContinuousClockSource() = default;

  // Seconds on a monotonic clock that starts at boot and keeps counting while
  // the machine sleeps; readings within one boot never decrease.
  virtual double continuousSeconds() const = 0;
  // Text that identifies the boot session: stable within one boot, different
  // after every boot.
  virtual std::string bootSession() const = 0;
  // The wall clock now.
  virtual platform::Date wallNow() const = 0;
};

// The source over the platform's clock (on Linux: CLOCK_BOOTTIME, the
// kernel's boot id and the wall clock; in tests: a manual clock).
class PlatformClockSource final : public ContinuousClockSource {
 public:
  // Throws std::invalid_argument for a null clock.
  explicit PlatformClockSource(std::shared_ptr<const platform::Clock> clock);

  double continuousSeconds() const override;
  std::string bootSession() const override;
  platform::Date wallNow() const override;

 private:
  std::shared_ptr<const platform::Clock> clock_;
};

}  // namespace MacPolicy
