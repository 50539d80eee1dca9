#pragma once

// How a locale writes a time of day as hour and minute, for a field that edits the two as
// numbers (never through a date, so a local time a clock change skips keeps its minute):
//
//   platform::text::Formatters formats;
//   const auto clock = formats.clock("en_US");        // 12-hour, "AM"/"PM" after the minute
//   clock.hour(21);                                   // "9"
//   clock.period(21);                                 // "PM"
//   clock.minute(5);                                  // "05"

#include <array>
#include <string>
#include <string_view>

namespace platform::text {

struct ClockStyle {
  bool twelveHour = false;
  bool hourPadded = false;   // "09" rather than "9"
  bool periodFirst = false;  // the day period before the hour ("오후 9:05")
  std::string separator = ":";
  std::string am = "AM";
  std::string pm = "PM";
  std::array<std::string, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

  // Hour 0-23 and minute 0-59 as the clock shows them, in the locale's digits.
  std::string hour(int hour24) const;
  std::string minute(int minute) const;
  // The day period of an hour 0-23 ("AM" before noon); empty on a 24-hour clock.
  std::string period(int hour24) const;

 private:
  std::string written(int value, bool padded) const;
};

// The style of a pattern of hour, minute and day-period fields ("h:mm a", "HH:mm",
// "a h:mm", "H.mm", with quoted literals), with the locale's day-period words and digits.
ClockStyle clockStyleOf(std::string_view pattern, std::string am, std::string pm,
                        std::array<std::string, 10> digits);

}  // namespace platform::text
