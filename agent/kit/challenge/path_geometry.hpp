#pragma once

// Where a challenge's path puts each day: its stone swings left and right of the row's middle
// as the days go down, its side label goes towards the middle, and the mascot stands beside
// it on the middle's side, rising above the row. Rows are 82 points high with the origin at a
// row's top-left corner, y down.
//
//   const double x = MVPathGeometry::stoneX(day, width);
//   const ui::Point at = MVPathGeometry::emberOrigin(day, {.today = true}, MVStoneRole::day, w);

#include "agent/ui/geometry.hpp"

namespace MarvaneDesign {

enum class MVStoneRole { day, landmark, finish };

namespace MVPathGeometry {

inline constexpr double rowHeight = 82;
inline constexpr double sway = 68;
inline constexpr double startHeight = 70;
inline constexpr ui::Size emberSize{84, 120};

// Whether the stone is today's (so drawn at its largest).
struct StoneDay {
  bool today = false;
};

// sin((day − 1) × 0.8): 0 for day 1, within −1…1 for any day.
double swing(int day);
double stoneX(int day, double width);
// The stone of the day `offset` days from `day`, counted in doubles so that no day overflows.
double neighbourStoneX(int day, int offset, double width);
ui::Size stoneSize(StoneDay day, MVStoneRole role);
// −1 (left of the stone) when the swing is above 0, else +1.
int labelSide(double swing);
ui::Point emberOrigin(int day, StoneDay stone, MVStoneRole role, double width);

}  // namespace MVPathGeometry

}  // namespace MarvaneDesign
