/*
 * Turns pointer minutes on a 24-hour ring into a sleep window, and decides which part of the ring
 * a touch takes hold of. A grip starts from the window at the grab; move adds each pointer step to
 * a running travel and derives the shown window afresh from the grabbed one, so rounding does not
 * build up. Each changed window enters a short timed history, which settled reads on the lift to
 * pass over a last-moment change. Hit testing and the touch outline share the same polar helpers.
 */
#include "agent/screens/settings/sleep_dial_grip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace MarvaneSettings {

namespace {

constexpr double kDay = 1440;

// The remainder of a negative number is negative in C++, hence the added day: -30 becomes 1410.
std::int64_t wrap(std::int64_t m) {
  const std::int64_t r = m % 1440;
  return r < 0 ? r + 1440 : r;
}

// Whether two minutes lie less than 4 minutes apart around the day.
bool jitter(double a, double b) {
  // The shorter way round counts, so 1438 and 1 are 3 minutes apart, not 1437.
  const double g = std::fmod(std::abs(a - b), kDay);
  return std::min(g, kDay - g) < 4;
}

// The nearest multiple of the step, halves away from zero, wrapped into the day. The minute is
// brought into the day first, in doubles: a far-off one would not fit an integer (the day is a
// whole number of steps, so the snap is the same).
std::int64_t snap(double minute) {
  const double inDay = std::fmod(minute, kDay);
  // Rounding can reach the day's end, so the wrap comes last: 1438 rounds to 1440 and becomes 0.
  return wrap(static_cast<std::int64_t>(std::round(inDay / MVSleepDialGrip::step)) *
              MVSleepDialGrip::step);
}

double distance(ui::Point a, ui::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A circle run clockwise on screen, so that it adds to the other parts of a non-zero fill.
void addDisc(ui::Path& path, ui::Point c, double r) {
  path.moveTo({c.x + r, c.y});
  path.addArc(c, r, 0, 2 * std::numbers::pi, true);
  path.close();
}

// Path angles start at the right, so a quarter turn is taken off to put midnight at the top.
double angleOf(double minute) { return (minute / kDay * 360 - 90) * std::numbers::pi / 180; }

}  // namespace

MVSleepDialGrip::MVSleepDialGrip(Part part, std::int64_t from, std::int64_t to, double touch,
                                 double at)
    : part(part),
      from(from),
      to(to),
      nowFrom(from),
      nowTo(to),
      touch(touch),
      shown{{at, from, to}} {}

std::int64_t MVSleepDialGrip::span(std::int64_t from, std::int64_t to) { return wrap(to - from); }

bool MVSleepDialGrip::move(double m, double at) {
  // A pointer minute that is no number (a dial of no size) moves nothing.
  if (!std::isfinite(m)) return false;
  // Takes the shorter way round, so crossing midnight is a small step: from 1435 to 5 gives -1430,
  // corrected to 10.
  double d = m - touch;
  if (d > 720)
    d -= kDay;
  else if (d < -720)
    d += kDay;
  touch = m;
  moved += d;

  bool result = false;
  if (part == Part::night) {
    limited = false;
    const double x = static_cast<double>(from) + moved;
    if (!jitter(x, static_cast<double>(nowFrom))) {
      nowFrom = snap(x);
      // The end follows the snapped start, which keeps the length exact: 1320 to 420 dragged by 7
      // minutes becomes 1325 to 425.
      nowTo = wrap(nowFrom + to - from);
    }
  } else {
    const bool wake = part == Part::wake;
    const auto length = static_cast<double>(span(from, to));
    const double want = wake ? length + moved : length - moved;
    const double held = want <= minimum ? static_cast<double>(minimum)
                                        : std::min(want, static_cast<double>(maximum));
    const bool wasLimited = limited;
    limited = held != want;
    // Travel beyond the limit is dropped, so the end follows as soon as the pointer turns back
    // instead of first retracing the overshoot.
    moved = wake ? held - length : length - held;
    const double target = wake ? static_cast<double>(from) + held : static_cast<double>(to) - held;
    const auto current = static_cast<double>(wake ? nowTo : nowFrom);
    // At a limit the jitter test is skipped, or the end could stop a few minutes short of it.
    if (limited || !jitter(target, current)) {
      const std::int64_t s = snap(target);
      if (wake) {
        nowTo = s;
        // A fixed end off the 5-minute grid can make the snap break the limit. With bedtime 1322
        // and a held length of 60, 1382 snaps to 1380, only 58 minutes on, so wake moves to 1385.
        if (span(from, nowTo) <= 59) nowTo = wrap(nowTo + 5);
        if (span(from, nowTo) >= 1381) nowTo = wrap(nowTo - 5);
      } else {
        nowFrom = s;
        if (span(nowFrom, to) <= 59) nowFrom = wrap(nowFrom - 5);
        if (span(nowFrom, to) >= 1381) nowFrom = wrap(nowFrom + 5);
      }
      result = limited && !wasLimited;
    }
  }

  if (!shown.empty() && !(shown.back().from == nowFrom && shown.back().to == nowTo)) {
    if (shown.size() > 15) shown.erase(shown.begin(), shown.end() - 15);
    shown.push_back({at, nowFrom, nowTo});
  }
  return result;
}

// Finds the window on display 0.1 s before the lift and returns it if it had been up for at least
// 0.2 s by then. With windows shown at 1.0 and 1.95 and a lift at 2.0, the first is committed. If
// nothing changed in that last 0.1 s, or the earlier window was itself brief, the current one
// stands.
std::pair<std::int64_t, std::int64_t> MVSleepDialGrip::settled(double at) const {
  const double look = at - 0.1;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    if (it->at > look) continue;
    if (it == shown.rbegin()) break;
    if (look - it->at >= 0.2) return {it->from, it->to};
    break;
  }
  return {nowFrom, nowTo};
}

std::optional<MVSleepDialGrip::Part> MVSleepDialGrip::partAt(ui::Point p, std::int64_t from,
                                                             std::int64_t to, ui::Point center,
                                                             double radius, double reach,
                                                             double band) {
  const double dx = p.x - center.x;
  const double dy = p.y - center.y;
  auto at = [&](std::int64_t minute) {
    const ui::Point o = sleepDialPoint(static_cast<double>(minute), radius);
    return ui::Point{center.x + o.x, center.y + o.y};
  };
  const double dB = distance(p, at(from));
  const double dW = distance(p, at(to));
  if (std::min(dB, dW) <= reach) return dW < dB ? Part::wake : Part::bedtime;
  if (std::abs(std::hypot(dx, dy) - radius) > band / 2) return std::nullopt;
  // Clockwise minutes from bedtime to the touch. For 1320 to 420, a touch at 60 gives -1260, so
  // 180, inside the 540-minute night; one at 720 gives 840 and misses.
  double off = sleepDialMinute(p, center) - static_cast<double>(from);
  if (off < 0) off += kDay;
  if (static_cast<double>(span(from, to)) >= off) return Part::night;
  return std::nullopt;
}

// With every time 0, settled finds no entry old enough and commits the current window.
double sleepDragNow(const ui::MotionClock* clock) { return clock ? clock->now() : 0; }

ui::Point sleepDialPoint(double minute, double radius) {
  const double theta = minute / kDay * 2 * std::numbers::pi;
  return {radius * std::sin(theta), -radius * std::cos(theta)};
}

double sleepDialMinute(ui::Point p, ui::Point center) {
  // Passing x first and the upward distance second puts zero at the top and runs clockwise; the
  // left half comes out negative and gains a day.
  double m = std::atan2(p.x - center.x, center.y - p.y) / (2 * std::numbers::pi) * kDay;
  if (m < 0) m += kDay;
  return m;
}

ui::Path MVSleepGrips::path(const ui::Rect& r) const {
  const ui::Point c{r.x + r.width / 2, r.y + r.height / 2};
  ui::Path path;
  const std::int64_t length = MVSleepDialGrip::span(from, to);
  auto at = [&](double minute, double distanceFromCentre) {
    const ui::Point o = sleepDialPoint(minute, distanceFromCentre);
    return ui::Point{c.x + o.x, c.y + o.y};
  };
  if (length > 0) {
    // The band as the outline of a stroke with round caps: the ring's sector between the
    // two ends, and a half-band disc at each end.
    const double a0 = angleOf(static_cast<double>(from));
    // Uses from + length, not to, so the end angle stays ahead of the start across midnight: 1320
    // to 420 ends at minute 1860.
    const double a1 = angleOf(static_cast<double>(from + length));
    const double outer = radius + band / 2;
    const double inner = std::max(0.0, radius - band / 2);
    path.moveTo(at(static_cast<double>(from), outer));
    path.addArc(c, outer, a0, a1, true);
    path.lineTo(at(static_cast<double>(from + length), inner));
    // Runs back anticlockwise along the inner edge, closing the sector as one outline.
    path.addArc(c, inner, a1, a0, false);
    path.close();
    addDisc(path, at(static_cast<double>(from), radius), band / 2);
    addDisc(path, at(static_cast<double>(from + length), radius), band / 2);
  }
  addDisc(path, at(static_cast<double>(from), radius), reach);
  addDisc(path, at(static_cast<double>(to), radius), reach);
  return path;
}

}  // namespace MarvaneSettings
