/*
 * Computes a day's stone, label side and mascot position from the day number and row width alone,
 * with no stored state. The sine swing drives them all.
 */
#include "agent/kit/challenge/path_geometry.hpp"

#include <cmath>

namespace MarvaneDesign::MVPathGeometry {

namespace {

// In doubles: day − 1 of the lowest int does not fit an int.
double swingAt(double day) { return std::sin((day - 1) * 0.8); }

}  // namespace

double swing(int day) { return swingAt(day); }

double stoneX(int day, double width) { return width / 2 + sway * swing(day); }

double neighbourStoneX(int day, int offset, double width) {
  return width / 2 + sway * swingAt(static_cast<double>(day) + offset);
}

ui::Size stoneSize(StoneDay day, MVStoneRole role) {
  // Today and the finish are tested first, so a landmark that is also today gets 64 by 60.
  if (day.today || role == MVStoneRole::finish) return {64, 60};
  return role == MVStoneRole::landmark ? ui::Size{60, 56} : ui::Size{52, 48};
}

// A swing of exactly 0, as on day 1, gives +1.
int labelSide(double s) { return s > 0 ? -1 : 1; }

// For day 1 as today at width 360, x is 180 + 32 + 6 = 218 and y is 41 + 30 + 4 - 120 = -45, above
// the row.
ui::Point emberOrigin(int day, StoneDay stone, MVStoneRole role, double width) {
  const double s = swing(day);
  const ui::Size size = stoneSize(stone, role);
  const double x = stoneX(day, width);
  const double left = s > 0 ? x - size.width / 2 - 6 - emberSize.width : x + size.width / 2 + 6;
  return {left, rowHeight / 2 + size.height / 2 + 4 - emberSize.height};
}

}  // namespace MarvaneDesign::MVPathGeometry
