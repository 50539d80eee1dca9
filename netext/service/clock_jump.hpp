#pragma once

// The watch on a wall clock moved away from trusted time. A jump is reported once per
// excursion: when a check first finds the wall clock more than 120 seconds from trusted time,
// and again only after a check has found the two within 120 seconds of each other.

#include <optional>
#include <string>
#include <string_view>

#include "lib/policy/trusted_clock.hpp"
#include "netext/service/heartbeat_facts.hpp"
#include "platform/core/date.hpp"
#include "platform/log/logger.hpp"

namespace netext::service {

struct ClockJump {
  // A wall clock further than this from trusted time, in seconds, has jumped.
  static constexpr double tolerance = 120;

  // A jump to report: the offset in whole seconds, the fraction dropped and the sign kept
  // (positive when the wall clock is ahead).
  struct Report {
    long seconds = 0;
    friend bool operator==(const Report&, const Report&) = default;
  };

  // One check with the wall clock's offset from trusted time (none while the clock is
  // provisional) and whether the last check found the clocks apart (updated here). Gives the
  // jump to report, if any.
  static std::optional<Report> check(std::optional<double> offset, bool& wallClockOff);

  // The heartbeat detail of a report: "300s", "-300s".
  static std::string detail(const Report& report);
};

// The owner's clock-jump check, run under its state lock: compares the trusted clock with the
// wall clock and, for a new jump, logs the tamper line at fault level and queues a
// "clock_jump" event dated `now`.
void checkClockJump(const MacPolicy::TrustedClock& clock, bool& wallClockOff,
                    std::string_view occasion, platform::Date now,
                    const platform::Logger& authorityLog, HeartbeatEvents& heartbeat);

}  // namespace netext::service
