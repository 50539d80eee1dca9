/*
 * Converts between instants and ISO 8601 text by way of a day count from 1970-01-01 and the
 * seconds within the day. Both directions change calendar at the reform day: Gregorian from
 * 1582-10-15 on, Julian before it. Writing splits the seconds and turns the day count into a civil
 * date. Reading checks punctuation, digits, zone and ranges before any date arithmetic, so the day
 * functions get only valid months and days.
 */
#include "guardian/update/internet_date.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace MacUpdate {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (H. Hinnant's method), so
// year 1 works as well as 2025.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // Years are counted from March, which puts the leap day last: January and February belong to the
  // year before. 1970-01-01 becomes year 1969, era 4, year of era 369, day of year 306 and day of
  // era 135080, and 4 * 146097 + 135080 - 719468 = 0.
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

Civil civilFromDays(std::int64_t days) {
  days += 719468;
  // Division truncates towards zero, so negative counts are shifted first to make the era round
  // down.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  // Taking out the leap days before dividing by 365 keeps the last day of a leap year from
  // spilling into the next.
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned mp = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Dates before the Gregorian reform (1582-10-15) are in the Julian calendar, as the platform's
// date formatter writes them, so the distant past reads "0001-01-01T00:00:00Z".
constexpr std::int64_t kJulianDayOf1970 = 2440588;

std::int64_t daysFromJulian(std::int64_t year, unsigned month, unsigned day) {
  // a is 1 for January and February, which moves them to the end of the year before; m then runs
  // from 0 for March to 11 for February.
  const std::int64_t a = (14 - static_cast<std::int64_t>(month)) / 12;
  const std::int64_t y = year + 4800 - a;
  const std::int64_t m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083 - kJulianDayOf1970;
}

Civil julianFromDays(std::int64_t days) {
  // The inverse of daysFromJulian: day -719164 gives c = 1753506, d = 4800, e = 306 and m = 10,
  // which is 0001-01-01.
  const std::int64_t c = days + kJulianDayOf1970 + 32082;
  const std::int64_t d = (4 * c + 3) / 1461;
  const std::int64_t e = c - 1461 * d / 4;
  const std::int64_t m = (5 * e + 2) / 153;
  return {d - 4800 + m / 10, static_cast<unsigned>(m + 3 - 12 * (m / 10)),
          static_cast<unsigned>(e - (153 * m + 2) / 5 + 1)};
}

const std::int64_t kReformDay = daysFromCivil(1582, 10, 15);

std::int64_t daysFrom(std::int64_t year, unsigned month, unsigned day) {
  const bool gregorian =
      year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
  return gregorian ? daysFromCivil(year, month, day) : daysFromJulian(year, month, day);
}

bool isLeap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned daysInMonth(std::int64_t year, unsigned month) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Julian leap years have no century exception, so 1500-02-29 is a valid date here.
  const bool leap = year < 1582 ? year % 4 == 0 : isLeap(year);
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The decimal number of exactly `count` ASCII digits at `at`.
std::optional<unsigned> digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  unsigned value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
  }
  return value;
}

bool punctuated(std::string_view text) {
  // The length test comes first so that the indexing stays inside the text: nineteen characters of
  // date and time, then a zone of at least one.
  return text.size() >= 20 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
         text[13] == ':' && text[16] == ':';
}

// The zone's offset east of UTC in seconds.
std::optional<std::int64_t> zoneOffset(std::string_view zone) {
  if (zone == "Z") return 0;
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return std::nullopt;
  const auto hours = digits(zone, 1, 2);
  const auto minutes = digits(zone, 4, 2);
  if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
  const std::int64_t offset = *hours * 3600 + *minutes * 60;
  return zone[0] == '-' ? -offset : offset;
}

}  // namespace

std::string internetDateText(platform::Date date) {
  // Rounding down and then borrowing a day keep times before 1970 right: -0.5 becomes -1, then day
  // -1 with rest 86399, which reads 1969-12-31T23:59:59Z.
  const double seconds = std::floor(date.secondsSince1970());
  // An infinite or NaN date is written as 1970-01-01T00:00:00Z.
  const auto whole = std::isfinite(seconds) ? static_cast<std::int64_t>(seconds) : 0;
  std::int64_t days = whole / kSecondsPerDay;
  std::int64_t rest = whole % kSecondsPerDay;
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  const Civil civil = days >= kReformDay ? civilFromDays(days) : julianFromDays(days);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ",
                static_cast<long long>(civil.year), civil.month, civil.day,
                static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                static_cast<long long>(rest % 60));
  return text;
}

std::optional<platform::Date> wholeSecondInternetDate(std::string_view text) {
  if (!punctuated(text)) return std::nullopt;
  const auto year = digits(text, 0, 4);
  const auto month = digits(text, 5, 2);
  const auto day = digits(text, 8, 2);
  const auto hour = digits(text, 11, 2);
  const auto minute = digits(text, 14, 2);
  const auto second = digits(text, 17, 2);
  const auto offset = zoneOffset(text.substr(19));
  if (!year || !month || !day || !hour || !minute || !second || !offset) return std::nullopt;
  // The month is checked before daysInMonth uses it as an index. A leap second written as :60 is
  // refused.
  if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) ||
      *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  // Local time minus the offset gives UTC: 09:30 at +02:00 subtracts 7200 and becomes 07:30.
  const std::int64_t seconds = daysFrom(*year, *month, *day) * kSecondsPerDay + *hour * 3600 +
                               *minute * 60 + *second - *offset;
  return platform::Date(static_cast<double>(seconds));
}

}  // namespace MacUpdate
