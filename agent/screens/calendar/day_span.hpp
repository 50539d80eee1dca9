#pragma once

// A window of time within one day and the closed ranges of integers in which the calendar's
// views pass stretches of a day (minutes on a 0 to 1440 scale) or runs of days (from 1).
//
//   MVDaySpan night(1320, 360);          // 22:00 to 06:00, past midnight
//   night.minutes();                     // 480
//   night.ranges();                      // [0...360, 1320...1440]
//   MVDaySpan::gaps({night});            // [360...1320]
//
// A span's ends are minutes of the day (0 to 1439); equal ends cover the whole day. A closed
// range never runs backwards: `MVClosedRange::make` turns a reversed pair into no range, and
// the constructor refuses one.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace MarvaneCalendar {

class MVClosedRange {
 public:
  // Thrown by the constructor for a pair whose lower bound lies above its upper bound.
  struct Reversed : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
  };

  MVClosedRange(int lower, int upper);
  // The range lower...upper, or none when lower is above upper.
  static std::optional<MVClosedRange> make(int lower, int upper);

  int lower() const { return lower_; }
  int upper() const { return upper_; }
  bool contains(int value) const { return lower_ <= value && value <= upper_; }
  // upper − lower, without overflow.
  std::int64_t length() const {
    return static_cast<std::int64_t>(upper_) - static_cast<std::int64_t>(lower_);
  }

  friend bool operator==(const MVClosedRange&, const MVClosedRange&) = default;

 private:
  int lower_ = 0;
  int upper_ = 0;
};

// A minute brought into 0 to 1439: the remainder after division by 1440, made non-negative.
int wrapMinute(std::int64_t minute);

struct MVDaySpan {
  int from = 0;  // first minute, 0 to 1439
  int to = 0;    // minute the window ends, 0 to 1439; before `from` past midnight

  MVDaySpan() = default;
  // Both ends wrapped into the day: -30 becomes 1410, 1500 becomes 60.
  MVDaySpan(std::int64_t from, std::int64_t to);

  // The window's length: 1440 for equal ends, else (to − from) wrapped into the day.
  int minutes() const;
  // The window cut into pieces within one day, on the 0 to 1440 scale, morning piece first.
  std::vector<MVClosedRange> ranges() const;
  // The stretches of 0...1440 that no span covers, ascending.
  static std::vector<MVClosedRange> gaps(const std::vector<MVDaySpan>& spans);

  friend bool operator==(const MVDaySpan&, const MVDaySpan&) = default;
};

struct MVDaySpanHash {
  std::size_t operator()(const MVDaySpan& s) const;
};

}  // namespace MarvaneCalendar
