/*
 * Turns strip positions into minutes and edits spans, with no state of its own: `minute` gives a
 * snapped target, `window` finds the span holding a minute, and `moved` applies a target to one
 * end, held off by the other.
 */
#include "agent/screens/calendar/day_strip_math.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneCalendar::MVWideDayStripMath {

int gripMinute(const MVDaySpan& span, End end) {
  if (end == End::start) return span.from;
  return span.to == 0 ? 1440 : span.to;
}

int minute(double x, double width, int step) {
  if (!(width > 0) || step <= 0 || std::isnan(x)) return 0;
  const double v = x / width * 1440 / step;
  // Held in doubles before the conversion: a tiny width makes v infinite.
  const double product = std::round(v) * step;
  if (!(product > 0)) return 0;
  if (product > 1440) return 1440;
  return static_cast<int>(product);
}

std::optional<std::size_t> window(int minute, const std::vector<MVDaySpan>& windows) {
  for (std::size_t i = 0; i < windows.size(); ++i)
    for (const MVClosedRange& r : windows[i].ranges())
      if (r.lower() <= minute && minute < r.upper()) return i;
  return std::nullopt;
}

MVDaySpan moved(const MVDaySpan& span, End end, std::int64_t target, int minimum) {
  const std::int64_t t = std::clamp<std::int64_t>(target, 0, 1440);
  const std::int64_t from = span.from;
  const std::int64_t to = span.to;
  // Overnight the start lies right of the end, so the limits swap sides: for 1320 to 360 the start
  // stops at 365 and the end at 1315, while for 540 to 720 the start stops at 715.
  const bool overnight = from >= to && to != 0;
  if (!overnight) {
    const std::int64_t e = to == 0 ? 1440 : to;
    if (end == End::start) return MVDaySpan(std::min(t, e - minimum), to);
    return MVDaySpan(from, std::max(t, from + minimum));
  }
  if (end == End::start) return MVDaySpan(std::max(t, to + minimum), to);
  return MVDaySpan(from, std::min(t, from - minimum));
}

}  // namespace MarvaneCalendar::MVWideDayStripMath
