#pragma once

// Arithmetic on streak times: whole milliseconds since 1970, fixed days of
// 86,400,000 ms (no calendar, time zone or daylight saving), and where a
// streak's span stops when the devices that keep it report irregularly.
// Additions and subtractions saturate at the ends of 64 bits.

#include <cstdint>
#include <optional>

#include "platform/core/date.hpp"

namespace MarvaneCore::StreakMath {

struct Span {
  std::int64_t start = 0;
  std::int64_t stop = 0;
  bool operator==(const Span&) const = default;
};

inline constexpr std::int64_t hourMs = 3'600'000;
inline constexpr std::int64_t dayMs = 86'400'000;
inline constexpr std::int64_t graceMs = 172'800'000;
inline constexpr std::int64_t freshMs = 43'200'000;

// The date's milliseconds, halves away from zero; dates beyond 64 bits of
// milliseconds (or not finite) give the nearest end (0 for not-a-number).
std::int64_t millis(platform::Date date);
std::int64_t days(std::int64_t from, std::int64_t to);
std::int64_t days(std::int64_t durationMs);
std::int64_t effectiveEnd(std::int64_t lastSeen, std::optional<std::int64_t> endedAt);
bool seenWithinGrace(std::optional<std::int64_t> lastSeen, std::int64_t now);
std::optional<Span> span(std::optional<std::int64_t> start, std::optional<std::int64_t> lastSeen,
                         std::optional<std::int64_t> endedAt, bool keeps, bool guarding,
                         std::int64_t now);
std::optional<Span> deviceSpan(std::optional<std::int64_t> start,
                               std::optional<std::int64_t> lastSeen,
                               std::optional<std::int64_t> endedAt, bool keeps,
                               std::optional<bool> guarding, std::int64_t now);
bool isGuarding(bool keeps, std::optional<std::int64_t> endedAt,
                std::optional<std::int64_t> lastSeen, std::optional<bool> guarding,
                std::int64_t now);

}  // namespace MarvaneCore::StreakMath
