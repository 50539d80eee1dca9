#pragma once

// The time left until a lock's end, as the user is shown it.

#include <cstdint>

#include "platform/core/date.hpp"

namespace MacPolicy {

struct LockCountdown {
  enum class Unit {
    days,     // whole days left, cut down: at least one full day is left
    hours,    // whole hours left, cut down: less than a day, at least an hour
    minutes,  // minutes left, rounded up, at least 1: less than an hour, or passed
  };

  Unit unit = Unit::minutes;
  std::int64_t count = 1;

  // The countdown from now to `end`. A passed end shows one minute. A distance
  // that is not a number shows one minute; an infinite one, or one whose days
  // exceed the 64-bit range, shows the largest count of days.
  static LockCountdown until(platform::Date end, platform::Date now);

  friend bool operator==(const LockCountdown&, const LockCountdown&) = default;
};

}  // namespace MacPolicy
