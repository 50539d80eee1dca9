#pragma once

// Dates and numbers written in the conventions of a locale. The Unicode library's formatters
// are costly to make (a date pattern generator reads much of the locale's data), so each is
// made once per locale, pattern and time zone and kept for the next call.
//
//   platform::text::Formatters formats;           // owned by its caller, or by a value it passes
//   formats.date(date, "yMMMM", "de_DE", "Europe/Berlin");    // "März 2027"
//   formats.percent(0.5, "fr");                               // "50 %"
//
// A locale is a BCP 47 tag or a Unicode library name ("pt-BR", "de_DE"); empty is the
// process's default locale, looked up at each call.
//
// Thread safety: copies of a Formatters share one cache behind a mutex, so any number of
// threads may use one Formatters or its copies at once; calls are serialised. The cache grows
// by one entry for each new locale, pattern and zone, which a program uses a handful of.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date.hpp"

namespace platform::text {

class Formatters {
 public:
  Formatters();

  // The date in the locale's best pattern for a skeleton of date fields ("yMMMM" gives
  // "March 2027", "d" gives "12", "yMMMMEEEEd" gives "Friday, March 12, 2027"), in the time
  // zone of the IANA identifier (an unknown one reads as UTC). Empty when the locale's data
  // cannot make the pattern.
  std::string date(Date date, std::string_view skeleton, std::string_view locale,
                   std::string_view timeZoneId) const;

  // A fraction as a whole percentage ("50%", "50 %"); halves round to even. Without the
  // locale's data, the rounded number and "%".
  std::string percent(double fraction, std::string_view locale) const;

  // The very short standalone weekday names, upper-cased in the locale, Sunday first ("S",
  // "M", "T" ...); seven entries, empty ones where the locale has none.
  std::vector<std::string> weekdayInitials(std::string_view locale) const;

 private:
  struct Cache;
  std::shared_ptr<Cache> cache_;
};

}  // namespace platform::text
