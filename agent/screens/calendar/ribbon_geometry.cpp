/*
 * Spreads a run of days evenly over a width and derives mark sizes from the resulting step,
 * compared with the full step of 26.
 */
#include "agent/screens/calendar/ribbon_geometry.hpp"

#include <algorithm>
#include <limits>

namespace MarvaneCalendar {

int markedDays(const std::vector<MVRibbonMark>& marks) {
  // Capped before the cast, so a huge list can't turn into a negative count.
  return static_cast<int>(std::min<std::size_t>(
      marks.size(), static_cast<std::size_t>(std::numeric_limits<int>::max())));
}

std::optional<int> firstToday(const std::vector<MVRibbonMark>& marks) {
  const int days = markedDays(marks);
  for (int d = 1; d <= days; ++d)
    if (marks[static_cast<std::size_t>(d - 1)].kind == MVRibbonMark::Kind::today) return d;
  return std::nullopt;
}

MVRibbonGeometry::MVRibbonGeometry(int count, double width, bool rightToLeft, double markY,
                                   double labelY, double height)
    : count(count),
      width(width),
      rightToLeft(rightToLeft),
      markY(markY),
      labelY(labelY),
      height(height) {}

// Members initialise in declaration order, so labelY can build on markY and height on labelY: with
// the mascot, 60, 77 and 99. A count of at least 1 keeps step() from dividing by zero.
MVRibbonGeometry::MVRibbonGeometry(int count, double width, Direction direction, Headroom headroom)
    : count(std::max(count, 1)),
      width(width),
      rightToLeft(direction == Direction::rightToLeft),
      markY(headroom.ember       ? 60
            : headroom.bandLabel ? 40
                                 : 16),
      labelY(markY + 17),
      height(labelY + 22) {}

double MVRibbonGeometry::scale() const {
  if (compact()) return 0.5;
  return std::clamp(step() / MVWideRibbonMetrics::fullStep, 0.5, 1.0);
}

double MVRibbonGeometry::x(int day) const {
  const double fromLeft = step() * (static_cast<double>(day) - 0.5);
  return rightToLeft ? width - fromLeft : fromLeft;
}

// The pieces meet without a jump: the radius stays 9 up to k = 0.75, then grows to 12 at k = 1.
double MVRibbonGeometry::todayRadius() const {
  const double k = step() / MVWideRibbonMetrics::fullStep;
  if (compact() || k < 0.5) return 9;
  if (k < 1) return 12 * std::max(0.75, k);
  return 12;
}

// Flat at 20 until k reaches two thirds, where 30 × k takes over.
double MVRibbonGeometry::bandHeight() const {
  const double k = step() / MVWideRibbonMetrics::fullStep;
  if (compact() || k < 0.5) return 20;
  if (k < 1) return std::max(20.0, 30 * k);
  return 30;
}

}  // namespace MarvaneCalendar
