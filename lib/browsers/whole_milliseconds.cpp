#include "lib/browsers/whole_milliseconds.hpp"

#include <cmath>
#include <limits>

namespace MacBrowsers {

namespace {

std::int64_t clamped(double whole) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (std::isnan(whole)) return 0;
  // 2^63 is exact as a double; every double below it converts safely.
  constexpr double kBound = 9223372036854775808.0;
  if (whole >= kBound) return Limits::max();
  if (whole < -kBound) return Limits::min();
  return static_cast<std::int64_t>(whole);
}

}  // namespace

std::int64_t roundedMilliseconds(platform::Date date) {
  return clamped(std::round(date.milliseconds()));
}

std::int64_t truncatedMilliseconds(platform::Date date) {
  return clamped(std::trunc(date.secondsSince1970() * 1000.0));
}

}  // namespace MacBrowsers
