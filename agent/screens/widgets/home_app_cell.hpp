#pragma once

// One mock app icon of the widgets stage's home screen: a frosted rounded square with a faint
// symbol, centred in its grid cell, whose top-left corner is the cell's slot point.
//
//   MVHomeAppCell{.glyph = "camera", .cellW = grid.cellW, .rowH = grid.rowH}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVHomeAppCell {
  std::string glyph;  // a symbol name
  double cellW = 0;
  double rowH = 0;

  // The icon's side for a cell: min(0.68 rowH, 0.7 cellW, 62), never negative.
  static double side(double cellW, double rowH);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
