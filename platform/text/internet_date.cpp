#include "platform/text/internet_date.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace platform::text {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (H. Hinnant's method).
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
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
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned mp = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

constexpr std::int64_t kJulianDayOf1970 = 2440588;

std::int64_t daysFromJulian(std::int64_t year, unsigned month, unsigned day) {
  const std::int64_t a = (14 - static_cast<std::int64_t>(month)) / 12;
  const std::int64_t y = year + 4800 - a;
  const std::int64_t m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083 - kJulianDayOf1970;
}

Civil julianFromDays(std::int64_t days) {
  const std::int64_t c = days + kJulianDayOf1970 + 32082;
  const std::int64_t d = (4 * c + 3) / 1461;
  const std::int64_t e = c - 1461 * d / 4;
  const std::int64_t m = (5 * e + 2) / 153;
  return {d - 4800 + m / 10, static_cast<unsigned>(m + 3 - 12 * (m / 10)),
          static_cast<unsigned>(e - (153 * m + 2) / 5 + 1)};
}

bool isGregorian(std::int64_t year, unsigned month, unsigned day) {
  return year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
}

std::int64_t daysFrom(std::int64_t year, unsigned month, unsigned day) {
  return isGregorian(year, month, day) ? daysFromCivil(year, month, day)
                                       : daysFromJulian(year, month, day);
}

unsigned daysInMonth(std::int64_t year, unsigned month) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap =
      year < 1582 ? year % 4 == 0 : (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number of exactly `count` ASCII digits at `at`.
std::optional<unsigned> digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  unsigned value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!isDigit(text[i])) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
  }
  return value;
}

bool punctuated(std::string_view text) {
  return text.size() >= 20 && text[4] == '-' && text[7] == '-' &&
         (text[10] == 'T' || text[10] == 't') && text[13] == ':' && text[16] == ':';
}

// The fraction of a second at the start of `rest` (".5"), which it consumes; 0 when there is
// none, nothing when a point has no digit after it.
std::optional<double> fraction(std::string_view& rest) {
  if (rest.empty() || rest.front() != '.') return 0.0;
  std::size_t end = 1;
  while (end < rest.size() && isDigit(rest[end])) ++end;
  if (end == 1) return std::nullopt;
  // Nanoseconds are more than a date's double holds; later digits change nothing.
  std::uint64_t nanoseconds = 0;
  for (std::size_t i = 1; i < 10; ++i) {
    nanoseconds = nanoseconds * 10 + (i < end ? static_cast<unsigned>(rest[i] - '0') : 0);
  }
  rest.remove_prefix(end);
  return static_cast<double>(nanoseconds) / 1e9;
}

// The zone's offset east of UTC in seconds.
std::optional<std::int64_t> zoneOffset(std::string_view zone) {
  if (zone == "Z" || zone == "z") return 0;
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return std::nullopt;
  const auto hours = digits(zone, 1, 2);
  const auto minutes = digits(zone, 4, 2);
  if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
  const std::int64_t offset = *hours * 3600 + *minutes * 60;
  return zone[0] == '-' ? -offset : offset;
}

// The first and last second that have a text: 0001-01-01T00:00:00Z and 9999-12-31T23:59:59Z.
const std::int64_t kFirstSecond = daysFromJulian(1, 1, 1) * kSecondsPerDay;
const std::int64_t kLastSecond = daysFromCivil(10000, 1, 1) * kSecondsPerDay - 1;

}  // namespace

std::optional<Date> readInternetDate(std::string_view text, SecondFractions fractions) {
  if (!punctuated(text)) return std::nullopt;
  const auto year = digits(text, 0, 4);
  const auto month = digits(text, 5, 2);
  const auto day = digits(text, 8, 2);
  const auto hour = digits(text, 11, 2);
  const auto minute = digits(text, 14, 2);
  const auto second = digits(text, 17, 2);
  std::string_view rest = text.substr(19);
  const auto part = fractions == SecondFractions::allowed ? fraction(rest) : 0.0;
  const auto offset = zoneOffset(rest);
  if (!year || !month || !day || !hour || !minute || !second || !part || !offset) {
    return std::nullopt;
  }
  if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) ||
      *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  const std::int64_t seconds = daysFrom(*year, *month, *day) * kSecondsPerDay + *hour * 3600 +
                               *minute * 60 + *second - *offset;
  return Date(static_cast<double>(seconds) + *part);
}

std::string internetDateText(Date date) {
  const double floored = std::floor(date.secondsSince1970());
  std::int64_t whole = kFirstSecond;
  if (floored > static_cast<double>(kLastSecond)) {
    whole = kLastSecond;
  } else if (floored > static_cast<double>(kFirstSecond)) {
    whole = static_cast<std::int64_t>(floored);
  }
  std::int64_t days = whole / kSecondsPerDay;
  std::int64_t rest = whole % kSecondsPerDay;
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  const Civil civil =
      days >= daysFromCivil(1582, 10, 15) ? civilFromDays(days) : julianFromDays(days);
  char text[32];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ",
                static_cast<long long>(civil.year), civil.month, civil.day,
                static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                static_cast<long long>(rest % 60));
  return text;
}

}  // namespace platform::text
