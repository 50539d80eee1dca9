#pragma once

// Where the look menu hangs under the placed widget: centred on the widget's x where it can be,
// kept 14 points inside both edges of the stage (the left edge wins on a stage too narrow), with
// its 14-point notch over that x but at least 18 points from either end of the menu.
//
//   const auto at = MVMenuPlacement::at(grid.menuAnchorX, measuredWidth, stageWidth);

namespace MarvaneWidgets {

struct MVMenuPlacement {
  double left = 0;    // the menu's left edge on the stage
  double notchX = 0;  // the notch box's left edge, from the menu's left edge

  static constexpr double kEdge = 14;
  static constexpr double kNotch = 14;
  static constexpr double kNotchInset = 18;

  // For a menu `width` wide centred on `x` on a stage `stageWidth` wide. NaN reads as 0 and a
  // negative width as none.
  static MVMenuPlacement at(double x, double width, double stageWidth);

  bool operator==(const MVMenuPlacement&) const = default;
};

}  // namespace MarvaneWidgets
