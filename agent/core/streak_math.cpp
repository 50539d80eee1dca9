#include "agent/core/streak_math.hpp"

#include <cmath>
#include <limits>

namespace MarvaneCore::StreakMath {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

std::int64_t minus(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? Limits::max() : Limits::min();
  return out;
}

std::int64_t plus(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? Limits::max() : Limits::min();
  return out;
}

// Where a span stops without live news.
std::optional<std::int64_t> stopWithoutNews(std::optional<std::int64_t> lastSeen,
                                            std::optional<std::int64_t> endedAt) {
  if (!lastSeen && !endedAt) return std::nullopt;
  if (!lastSeen) return endedAt;
  if (!endedAt) return lastSeen;
  return effectiveEnd(*lastSeen, endedAt);
}

std::optional<Span> spanTo(std::int64_t start, std::optional<std::int64_t> stop, std::int64_t now) {
  if (!stop) return std::nullopt;
  return Span{start, std::min(*stop, now)};
}

}  // namespace

std::int64_t millis(platform::Date date) {
  const double ms = std::round(date.secondsSince1970() * 1000.0);
  if (std::isnan(ms)) return 0;
  if (ms >= 9223372036854775808.0) return Limits::max();
  if (ms < -9223372036854775808.0) return Limits::min();
  return static_cast<std::int64_t>(ms);
}

std::int64_t days(std::int64_t from, std::int64_t to) {
  if (to <= from) return 0;
  return days(minus(to, from));
}

std::int64_t days(std::int64_t durationMs) { return durationMs <= 0 ? 0 : durationMs / dayMs; }

std::int64_t effectiveEnd(std::int64_t lastSeen, std::optional<std::int64_t> endedAt) {
  if (endedAt && *endedAt <= plus(lastSeen, graceMs)) return *endedAt;
  return lastSeen;
}

bool seenWithinGrace(std::optional<std::int64_t> lastSeen, std::int64_t now) {
  return lastSeen && minus(now, *lastSeen) <= graceMs;
}

std::optional<Span> span(std::optional<std::int64_t> start, std::optional<std::int64_t> lastSeen,
                         std::optional<std::int64_t> endedAt, bool keeps, bool guarding,
                         std::int64_t now) {
  if (!start) return std::nullopt;
  if (keeps && !endedAt) {
    if (guarding) return spanTo(*start, now, now);
    if (!lastSeen) return std::nullopt;
    return spanTo(*start, minus(now, *lastSeen) <= graceMs ? now : *lastSeen, now);
  }
  return spanTo(*start, stopWithoutNews(lastSeen, endedAt), now);
}

std::optional<Span> deviceSpan(std::optional<std::int64_t> start,
                               std::optional<std::int64_t> lastSeen,
                               std::optional<std::int64_t> endedAt, bool keeps,
                               std::optional<bool> guarding, std::int64_t now) {
  if (!start) return std::nullopt;
  if (guarding == true) return spanTo(*start, now, now);
  if (!guarding && keeps && !endedAt) {
    if (!lastSeen) return std::nullopt;
    return spanTo(*start, minus(now, *lastSeen) <= freshMs ? now : *lastSeen, now);
  }
  return spanTo(*start, stopWithoutNews(lastSeen, endedAt), now);
}

bool isGuarding(bool keeps, std::optional<std::int64_t> endedAt,
                std::optional<std::int64_t> lastSeen, std::optional<bool> guarding,
                std::int64_t now) {
  if (guarding) return *guarding;
  return keeps && !endedAt && lastSeen && minus(now, *lastSeen) <= freshMs;
}

}  // namespace MarvaneCore::StreakMath
