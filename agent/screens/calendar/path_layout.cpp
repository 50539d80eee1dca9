#include "agent/screens/calendar/path_layout.hpp"

#include <algorithm>
#include <limits>

namespace MarvaneCalendar {

namespace {

// A pass stops once the stones of a row stand 10 points apart, or at the pass limit: for a
// short path the 30th row, for a long one (which starts at 30 rows or more) 30 rows past its
// start, so that a long streak still searches for a fit rather than overlapping its stones.
constexpr int kPathRowLimit = 30;
constexpr int kPathExtraPasses = 30;

// ⌈a / b⌉ for a, b ≥ 1, without the overflow of a + b − 1.
int ceilDiv(int a, int b) { return (a - 1) / b + 1; }

}  // namespace

MVWidePathLayout::MVWidePathLayout(int given, Ember ember, double givenWidth)
    : count(given >= 2 ? given : 1), width(givenWidth > 1 ? givenWidth : 1) {
  const bool dense = given >= 41;
  stone = dense ? 34 : 44;
  radius = dense ? 11 : 14;
  lip = dense ? 2.5 : 3;
  pitch = dense ? 112 : 150;
  top = ember == Ember::standing ? (dense ? 52 : 62) : 26;

  const double turn = pitch / 2 + 6;
  const int start = given < 17 ? 1 : std::max(2, ceilDiv(count, 20));
  const int limit = start < kPathRowLimit ? kPathRowLimit : start + kPathExtraPasses;
  rows = start;
  for (;;) {
    perRow = ceilDiv(count, rows);
    lead = rows >= 3 ? turn : 0;
    if (perRow < 2) {
      step = 0;
      return;
    }
    const double right = rows >= 2 ? turn : 0;
    step = (width - stone - lead - right) / (perRow - 1);
    if (step >= stone + 10 || rows >= limit) return;
    ++rows;
  }
}

std::pair<int, int> MVWidePathLayout::slot(int day) const {
  const int index = std::max(day, 1) - 1;
  return {index / perRow, index % perRow};
}

ui::Point MVWidePathLayout::origin(int day) const {
  auto [row, column] = slot(day);
  if (row % 2 == 1) column = perRow - 1 - column;
  return {column * step + lead, row * pitch + top};
}

ui::Point MVWidePathLayout::center(int day) const {
  const ui::Point o = origin(day);
  return {o.x + stone / 2, o.y + stone / 2};
}

ui::Rect MVWidePathLayout::frame(int day) const {
  const ui::Point o = origin(day);
  return {o.x, o.y, stone, stone};
}

double MVWidePathLayout::height() const { return (rows - 1) * pitch + top + stone + 32; }

ui::Path MVWidePathLayout::link(int day) const {
  const int first = std::max(day, 1);
  const int next = first < std::numeric_limits<int>::max() ? first + 1 : first;
  const ui::Point a = center(day);
  const ui::Point b = center(next);
  ui::Path path;
  path.moveTo(a);
  const int row = slot(day).first;
  if (row == slot(next).first) {
    path.lineTo(b);
  } else {
    const double m = (row % 2 == 1 ? -0.62 : 0.62) * pitch;
    path.cubicTo({a.x + m, a.y}, {b.x + m, b.y}, b);
  }
  return path;
}

namespace MVWidePathMetrics {

MVWidePathLayout layout(int count, MVWidePathLayout::Ember ember, double width) {
  return MVWidePathLayout(count, ember, width);
}

ui::Size emberSize(bool large) { return large ? ui::Size{52, 57} : ui::Size{42, 46}; }

}  // namespace MVWidePathMetrics

}  // namespace MarvaneCalendar
