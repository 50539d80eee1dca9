#include "lib/browsers/local_day.hpp"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace MacBrowsers::LocalDay {

namespace {

// A decimal integer with an optional leading "+" or "-", nothing else.
std::optional<std::int64_t> integer(std::string_view piece) {
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  if (piece.empty() || piece.front() == '+') return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

bool fitsInt(std::int64_t value) { return std::in_range<int>(value); }

}  // namespace

std::string key(platform::Date date, const platform::Calendar& calendar) {
  const auto day = calendar.day(date).value_or(platform::Calendar::Day{0, 0, 0});
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

bool isTodayOrYesterday(std::string_view dayKey, platform::Date now,
                        const platform::Calendar& calendar) {
  if (dayKey == key(now, calendar)) return true;
  const auto yesterday = calendar.adding(platform::Calendar::Unit::day, -1, now).value_or(now);
  return dayKey == key(yesterday, calendar);
}

std::optional<platform::Date> start(std::string_view dayKey, const platform::Calendar& calendar) {
  std::vector<std::int64_t> numbers;
  std::size_t from = 0;
  while (from <= dayKey.size()) {
    const auto dash = dayKey.find('-', from);
    const auto piece =
        dayKey.substr(from, dash == std::string_view::npos ? dayKey.npos : dash - from);
    if (!piece.empty()) {
      if (const auto number = integer(piece)) numbers.push_back(*number);
    }
    if (dash == std::string_view::npos) break;
    from = dash + 1;
  }
  if (numbers.size() != 3) return std::nullopt;
  if (!fitsInt(numbers[0]) || !fitsInt(numbers[1]) || !fitsInt(numbers[2])) return std::nullopt;
  return calendar.startOfDay(platform::Calendar::Day{
      static_cast<int>(numbers[0]), static_cast<int>(numbers[1]), static_cast<int>(numbers[2])});
}

}  // namespace MacBrowsers::LocalDay
