/*
 * Converts between minutes of the day and places on a track that runs from noon to noon, and works
 * out from them what the night covers, what lies under a point and where a step leads. Offsets
 * count minutes from the leading noon, so midnight is 720, and lengths are wrapped differences, so
 * a night past midnight needs no case of its own.
 */
#include "agent/screens/calendar/night_band_math.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace MarvaneCalendar::MVWideNightBandMath {

namespace {

// From 1320 to 420 is 540 minutes. Equal ends give 0, an empty night rather than a full day.
int nightLength(int from, int to) { return wrapMinute(static_cast<std::int64_t>(to) - from); }

}  // namespace

int offset(int minute) { return wrapMinute(static_cast<std::int64_t>(minute) - 720); }

double x(int offset, double width) {
  return static_cast<double>(offset) * std::max(width - 2 * inset, 0.0) / 1440 + inset;
}

// Points beyond the track count as its nearest end, and both ends are noon: the trailing one gives
// 2160, wrapped to 720.
double minute(double x, double width) {
  if (std::isnan(x) || std::isnan(width)) return std::numeric_limits<double>::quiet_NaN();
  const double t = (x - inset) / std::max(width - 2 * inset, 1.0);
  if (t <= 0) return 720;
  return std::fmod(std::min(t, 1.0) * 1440 + 720, 1440.0);
}

// A wake at exactly 1440 is kept, so a night ending at noon has its knob at the trailing edge
// instead of jumping to the leading one.
std::pair<int, int> offsets(int from, int to) {
  const int bedtime = offset(from);
  const int w = bedtime + nightLength(from, to);
  return {bedtime, w <= 1440 ? w : w - 1440};
}

int middle(int from, int to) {
  const int m = offset(from) + nightLength(from, to) / 2;
  return m >= 1440 ? m - 1440 : m;
}

// From 600 to 780 starts at offset 1320 and lasts 180, so it splits into 1320 to 1440 and 0 to 60.
std::vector<MVClosedRange> segments(int from, int to) {
  const int length = nightLength(from, to);
  if (length == 0) return {};
  const int a = offset(from);
  if (a + length > 1440) return {MVClosedRange(a, 1440), MVClosedRange(0, a + length - 1440)};
  return {MVClosedRange(a, a + length)};
}

// Knobs are tried before the night they overlap; the nearer one wins, and bedtime wins a tie.
std::optional<Part> part(ui::Point p, int from, int to, double width) {
  const double bx = x(offset(from), width);
  const double wx = x(offsets(from, to).second, width);
  const double dB = std::hypot(p.x - bx, p.y - knobY);
  const double dW = std::hypot(p.x - wx, p.y - knobY);
  if (std::min(dB, dW) <= 26) return dW < dB ? Part::wake : Part::bedtime;
  if (std::abs(p.y - knobY) > 24) return std::nullopt;
  for (const MVClosedRange& s : segments(from, to))
    if (x(s.lower(), width) <= p.x && p.x <= x(s.upper(), width)) return Part::night;
  return std::nullopt;
}

// Moving the whole night keeps its length, yet a window already outside 60 to 1380 minutes is
// still refused.
std::optional<std::pair<int, int>> shifted(Part which, int from, int to, int step) {
  const std::int64_t s = step;
  int f = from, t = to;
  if (which != Part::wake) f = wrapMinute(from + s);
  if (which != Part::bedtime) t = wrapMinute(to + s);
  const int length = nightLength(f, t);
  if (length < 60 || length > 1380) return std::nullopt;
  return std::pair{f, t};
}

}  // namespace MarvaneCalendar::MVWideNightBandMath
