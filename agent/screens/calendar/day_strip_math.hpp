#pragma once

// The arithmetic behind the editable day strip: the snapped minute under a position, the
// window that holds a minute, and one end of a window moved without passing the other.
//
//   int m = MVWideDayStripMath::minute(x, width, 5);           // 0 to 1440, a multiple of 5
//   auto i = MVWideDayStripMath::window(m, windows);           // first window holding m
//   MVDaySpan s = MVWideDayStripMath::moved(span, MVWideDayStripMath::End::start, m, 5);
//
// A strip `width` points wide puts minute m at m × width / 1440 from its leading edge.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "agent/screens/calendar/day_span.hpp"

namespace MarvaneCalendar::MVWideDayStripMath {

// Which end of a window a grip holds.
enum class End : bool { end, start };

// Where an end sits on the line: the start at `from`, the end at `to`, or at 1440 (the
// right edge) when `to` is 0.
int gripMinute(const MVDaySpan& span, End end);

// The minute under x on a strip `width` wide, rounded to a multiple of `step` (halves away
// from zero) and held to 0...1440. A width of 0 or less, a step of 0 or less, or a position
// that is no number gives 0; a position beyond either end reads as that end.
int minute(double x, double width, int step);

// The index of the first window with a piece lower ≤ minute < upper.
std::optional<std::size_t> window(int minute, const std::vector<MVDaySpan>& windows);

// The span with one end moved to `target` (held to 0...1440), never nearer the other end
// than `minimum` minutes along the line.
MVDaySpan moved(const MVDaySpan& span, End end, std::int64_t target, int minimum);

}  // namespace MarvaneCalendar::MVWideDayStripMath
