#pragma once

// The geometry of the streak path: square stones, one per day from 1, laid in rows that
// snake down the width (even rows left to right, odd rows right to left), and the links
// between neighbouring stones. The path and its flight overlay both lay out by these rules,
// so the overlay's stones fall on the path's.
//
//   MVWidePathLayout layout(30, MVWidePathLayout::Ember::standing, 700);
//   layout.rows;           // 3
//   layout.origin(11);     // the first stone of the second row, at its right end
//   layout.link(10);       // the curve that turns from row 0 into row 1
//
// Plain arithmetic on real numbers, nothing snapped to whole points.

#include <utility>

#include "agent/ui/geometry.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneCalendar {

struct MVWidePathLayout {
  // Whether a mascot stands on a stone and needs headroom above the first row.
  enum class Ember : bool { none, standing };

  int count = 1;
  double width = 1;
  double stone = 44;
  double radius = 14;
  double lip = 3;
  int rows = 1;
  int perRow = 1;
  double step = 0;
  double lead = 0;
  double top = 26;
  double pitch = 150;

  MVWidePathLayout() = default;
  MVWidePathLayout(int count, Ember ember, double width);

  // Row and column of a day before odd rows run backwards; days below 1 are day 1.
  std::pair<int, int> slot(int day) const;
  ui::Point origin(int day) const;
  ui::Point center(int day) const;
  ui::Rect frame(int day) const;
  // (rows − 1) × pitch + top + stone + 32: room for the labels under the last row.
  double height() const;
  // From the day's centre to the next day's: straight within a row, else a curve that swings
  // out beyond the row ends.
  ui::Path link(int day) const;

  friend bool operator==(const MVWidePathLayout&, const MVWidePathLayout&) = default;
};

namespace MVWidePathMetrics {
MVWidePathLayout layout(int count, MVWidePathLayout::Ember ember, double width);
// The mascot's frame on a stone: 52 × 57 when large, else 42 × 46.
ui::Size emberSize(bool large);
}  // namespace MVWidePathMetrics

}  // namespace MarvaneCalendar
