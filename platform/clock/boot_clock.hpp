#pragma once

#include <chrono>

namespace platform {

// A std::chrono clock over CLOCK_BOOTTIME: monotonic, counting from boot and
// through sleep. The one place that reads the continuous clock; timers that
// must count time asleep are built on it.
struct BootClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<BootClock>;
  static constexpr bool is_steady = true;

  static time_point now() noexcept;

  // A reading as seconds, the form Clock::continuousSeconds() gives.
  static double seconds(time_point t) noexcept {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
  }
};

}  // namespace platform
