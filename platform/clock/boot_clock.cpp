#include "platform/clock/boot_clock.hpp"

#include <time.h>

namespace platform {

BootClock::time_point BootClock::now() noexcept {
  timespec ts{};
  // CLOCK_BOOTTIME cannot fail with a valid timespec on any kernel we run on.
  ::clock_gettime(CLOCK_BOOTTIME, &ts);
  return time_point(std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec));
}

}  // namespace platform
