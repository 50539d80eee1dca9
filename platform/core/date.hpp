#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace platform {

// A point in time: seconds since 1970-01-01T00:00:00Z as a double, the same
// representation as the platform's date values the stored files were written
// with. Durations everywhere are plain seconds.
class Date {
 public:
  constexpr Date() = default;
  constexpr explicit Date(double secondsSince1970) : seconds_(secondsSince1970) {}

  // Seconds between 1970 and 2001-01-01T00:00:00Z, the reference date of the
  // formats that count from 2001.
  static constexpr double kSecondsFrom1970To2001 = 978307200.0;

  static constexpr Date fromMilliseconds(double ms) { return Date(ms / 1000.0); }
  static constexpr Date fromSecondsSince2001(double s) { return Date(s + kSecondsFrom1970To2001); }
  // The conventional distant past: -63,114,076,800 s from 2001, which is
  // exactly -62,135,769,600,000 ms since 1970.
  static constexpr Date distantPast() { return Date(-62135769600.0); }
  // The conventional distant future: 63,113,904,000 s after 2001.
  static constexpr Date distantFuture() { return Date(64092211200.0); }

  constexpr double secondsSince1970() const { return seconds_; }
  constexpr double secondsSince2001() const { return seconds_ - kSecondsFrom1970To2001; }
  // Milliseconds since 1970. A date read from whole milliseconds gives back
  // exactly those milliseconds: the product is snapped to the nearest integer
  // when it lies within a few units in the last place of it.
  double milliseconds() const {
    const double ms = seconds_ * 1000.0;
    if (!std::isfinite(ms)) return ms;
    const double whole = std::nearbyint(ms);
    const double ulp = std::nextafter(std::fabs(ms), INFINITY) - std::fabs(ms);
    return std::fabs(ms - whole) <= 4 * ulp ? whole : ms;
  }

  constexpr Date adding(double seconds) const { return Date(seconds_ + seconds); }
  // Seconds from other to this date (positive when this date is later).
  constexpr double since(Date other) const { return seconds_ - other.seconds_; }

  constexpr auto operator<=>(const Date&) const = default;
  constexpr bool operator==(const Date&) const = default;

 private:
  double seconds_ = 0;
};

}  // namespace platform
