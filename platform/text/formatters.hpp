#pragma once

// Dates, times, numbers, durations and lists written in the conventions of a locale, and names
// ordered as a person of that locale expects. The Unicode library's formatters and collators
// are costly to make (a date pattern generator reads much of the locale's data), so each is
// made once per locale and pattern (and time zone) and kept for the next call.
//
//   platform::text::Formatters formats;           // owned by its caller, or by a value it passes
//   formats.date(date, "yMMMM", "de_DE", "Europe/Berlin");    // "März 2027"
//   formats.percent(0.5, "fr");                               // "50 %"
//   formats.duration(3900, {}, "en_US");                      // "1 hour, 5 minutes"
//   formats.list({"Safari", "Chrome", "Firefox"}, "de");      // "Safari, Chrome und Firefox"
//
// A locale is a BCP 47 tag or a Unicode library name ("pt-BR", "de_DE"); empty is the
// process's default locale, looked up at each call.
//
// Thread safety: copies of a Formatters share one cache behind a mutex, so any number of
// threads may use one Formatters or its copies at once; calls are serialised. The cache grows
// by one entry for each new locale, pattern and zone, which a program uses a handful of.

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date.hpp"
#include "platform/text/clock_style.hpp"

namespace platform::text {

namespace internal {
class FormatterCache;
}

// How a number is written: the locale's digits and separators, with these limits. Values are
// rounded to the fraction digits, halves to even.
struct NumberStyle {
  bool grouping = true;          // the locale's thousands separators ("1,234")
  int minimumIntegerDigits = 1;  // 2 writes 5 as "05"
  int minimumFractionDigits = 0;
  int maximumFractionDigits = 0;
};

// How a duration is written: the units it may use, from the largest to the smallest, and how
// wide their names are. Time beyond the largest unit is counted in it (with minutes the
// largest, an hour is "60 minutes"); time below the smallest is dropped.
struct DurationStyle {
  enum class Unit { hour, minute, second };
  enum class Width {
    full,         // "1 hour, 5 minutes"
    abbreviated,  // "1 hr, 5 min"
  };
  Unit largest = Unit::hour;
  Unit smallest = Unit::second;
  Width width = Width::full;
};

class Formatters {
 public:
  Formatters();

  // The date in the locale's best pattern for a skeleton of date fields ("yMMMM" gives
  // "March 2027", "d" gives "12", "yMMMMEEEEd" gives "Friday, March 12, 2027", "dMMM" gives
  // "12 Mar" or "Mar 12"), in the time zone of the IANA identifier (an unknown one reads as
  // UTC). Empty when the locale's data cannot make the pattern.
  std::string date(Date date, std::string_view skeleton, std::string_view locale,
                   std::string_view timeZoneId) const;

  // The time of day alone in the locale's short time style ("9:41 PM" with a narrow no-break
  // space before the day period, "21:41"), in the time zone of the identifier as for date().
  // Empty without the locale's data.
  std::string shortTime(Date date, std::string_view locale, std::string_view timeZoneId) const;

  // The locale's pattern for a skeleton: "j" (the preferred hour) gives "h a" in en_US and
  // "HH" in de_DE, so a pattern with "a" marks a 12-hour clock. Empty without the data.
  std::string datePattern(std::string_view skeleton, std::string_view locale) const;

  // How the locale's clock writes hour and minute: its "jmm" pattern (12 or 24 hours, the
  // separator, the day period's place), its day-period words and its digits. Without the
  // locale's data, "HH:mm" in Latin digits.
  ClockStyle clock(std::string_view locale) const;

  // A number in the locale's digits and separators ("1,234", "1.234", "1 234" with a narrow
  // no-break space in French). Without the locale's data, the rounded digits alone.
  std::string number(double value, std::string_view locale, const NumberStyle& style = {}) const;

  // A fraction as a whole percentage ("50%", "50 %"); halves round to even. Without the
  // locale's data, the rounded number and "%".
  std::string percent(double fraction, std::string_view locale) const;

  // A count of seconds in the units of the style with their names, units of value zero left
  // out ("1 hour" for 3600 seconds, "1 minute, 5 seconds" for 65); a duration of zero (or less)
  // is zero of the smallest unit ("0 seconds"). Without the locale's data, the English
  // abbreviations ("1 hr, 5 min").
  std::string duration(std::int64_t seconds, const DurationStyle& style,
                       std::string_view locale) const;

  // A count of seconds as a clock shows it: "4:59" under an hour, "1:05:09" from an hour on,
  // minutes and seconds of two digits after a colon, in the locale's digits ("٤:٥٩" in
  // Arabic). Less than zero reads as zero.
  std::string positionalDuration(std::int64_t seconds, std::string_view locale) const;

  // The items joined as the locale joins a list of things ("a, b, and c" in en_US, "a, b et c"
  // in French); one item alone, none empty. Without the locale's data, joined with ", ".
  std::string list(const std::vector<std::string>& items, std::string_view locale) const;

  // The very short standalone weekday names as the locale writes them, Sunday first ("S",
  // "M", "T" ...); seven entries, empty ones where the locale has none.
  std::vector<std::string> weekdayLetters(std::string_view locale) const;
  // The same names upper-cased in the locale.
  std::vector<std::string> weekdayInitials(std::string_view locale) const;
  // The short standalone weekday names ("Sun", "Mon" ... in English), Sunday first; seven
  // entries, empty ones where the locale has none.
  std::vector<std::string> weekdayAbbreviations(std::string_view locale) const;

  // The order in which the locale sorts names for people: letter case ignored, accents and
  // other marks counted, runs of digits compared by their value ("File 2" before "File 10").
  // Texts that differ only in letter case are equivalent. A locale without data of its own
  // sorts by the root locale's rules.
  std::weak_ordering standardCompare(std::string_view a, std::string_view b,
                                     std::string_view locale) const;

 private:
  std::vector<std::string> weekdayNames(std::string_view locale, bool narrow) const;

  std::shared_ptr<internal::FormatterCache> cache_;
};

}  // namespace platform::text
