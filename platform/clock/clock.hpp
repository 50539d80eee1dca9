#pragma once

#include <string>

#include "platform/core/date.hpp"

namespace platform {

// The machine's clocks as the system reads them. Classes take a Clock so that
// tests can drive time by hand; rules take the values it gives, never a Clock.
// Every operation may be called from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  // The wall clock. It can jump in either direction when the user or the
  // network sets the time.
  virtual Date now() const = 0;

  // Seconds on a monotonic clock that starts at boot and keeps counting while
  // the machine sleeps. Readings within one boot session never decrease.
  virtual double continuousSeconds() const = 0;

  // Text that identifies the current boot session: stable within one boot,
  // different after every boot.
  virtual std::string bootSessionId() const = 0;
};

}  // namespace platform
