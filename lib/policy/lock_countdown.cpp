#include "lib/policy/lock_countdown.hpp"

#include <cmath>
#include <limits>

namespace MacPolicy {
namespace {

constexpr double kDay = 86400.0;
constexpr double kHour = 3600.0;
constexpr double kMinute = 60.0;

}  // namespace

LockCountdown LockCountdown::until(platform::Date end, platform::Date now) {
  double left = end.since(now);
  if (std::isnan(left) || left <= 0) left = 0;

  const double days = std::trunc(left / kDay);
  if (days >= 1) {
    // 2^63 is exactly representable; anything at or above it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (days >= kLimit) return {Unit::days, std::numeric_limits<std::int64_t>::max()};
    return {Unit::days, static_cast<std::int64_t>(days)};
  }
  const double hours = std::trunc(left / kHour);
  if (hours >= 1) return {Unit::hours, static_cast<std::int64_t>(hours)};
  const double minutes = std::ceil(left / kMinute);
  return {Unit::minutes, minutes < 1 ? 1 : static_cast<std::int64_t>(minutes)};
}

}  // namespace MacPolicy
