/*
 * Does the calendar's arithmetic on minutes of a day. Spans wrap their ends on construction,
 * ranges() cuts a span at midnight, and gaps() sorts those cuts to find what is left uncovered.
 */
#include "agent/screens/calendar/day_span.hpp"

#include <algorithm>
#include <functional>
#include <string>

namespace MarvaneCalendar {

MVClosedRange::MVClosedRange(int lower, int upper) : lower_(lower), upper_(upper) {
  if (lower > upper)
    throw Reversed("a closed range from " + std::to_string(lower) + " down to " +
                   std::to_string(upper) + " runs backwards");
}

std::optional<MVClosedRange> MVClosedRange::make(int lower, int upper) {
  // Tested first, so the constructor's throw is never reached from here.
  if (lower > upper) return std::nullopt;
  return MVClosedRange(lower, upper);
}

int wrapMinute(std::int64_t minute) {
  // The remainder takes the sign of the dividend: -30 leaves -30, which becomes 1410.
  const std::int64_t r = minute % 1440;
  return static_cast<int>(r < 0 ? r + 1440 : r);
}

MVDaySpan::MVDaySpan(std::int64_t from, std::int64_t to)
    : from(wrapMinute(from)), to(wrapMinute(to)) {}

int MVDaySpan::minutes() const {
  if (from == to) return 1440;
  // From 1320 to 360 the difference is -960, which wraps to 480.
  return wrapMinute(static_cast<std::int64_t>(to) - from);
}

std::vector<MVClosedRange> MVDaySpan::ranges() const {
  if (from == to) return {MVClosedRange(0, 1440)};
  if (from < to) return {MVClosedRange(from, to)};
  std::vector<MVClosedRange> pieces;
  // A window ending at midnight has no morning piece: 1320 to 0 gives only 1320...1440.
  if (to != 0) pieces.emplace_back(0, to);
  if (from != 1440) pieces.emplace_back(from, 1440);
  return pieces;
}

std::vector<MVClosedRange> MVDaySpan::gaps(const std::vector<MVDaySpan>& spans) {
  std::vector<MVClosedRange> pieces;
  for (const MVDaySpan& s : spans)
    for (const MVClosedRange& r : s.ranges()) pieces.push_back(r);
  std::sort(pieces.begin(), pieces.end(),
            [](const MVClosedRange& a, const MVClosedRange& b) { return a.lower() < b.lower(); });
  std::vector<MVClosedRange> out;
  int cursor = 0;
  for (const MVClosedRange& r : pieces) {
    if (cursor < r.lower()) out.emplace_back(cursor, r.lower());
    // The maximum handles overlaps and nested pieces. With 0...360, 300...480 and 1320...1440 the
    // cursor goes 360, 480, 1440, and the only gap is 480...1320.
    cursor = std::max(cursor, r.upper());
  }
  if (cursor < 1440) out.emplace_back(cursor, 1440);
  return out;
}

std::size_t MVDaySpanHash::operator()(const MVDaySpan& s) const {
  // `from` in the high half, `to` in the low: both lie in 0 to 1439.
  const auto key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.from)) << 32) |
                   static_cast<std::uint32_t>(s.to);
  return std::hash<std::uint64_t>{}(key);
}

}  // namespace MarvaneCalendar
