#pragma once

// The thin bar that marks a window inside a range.
//
//   MVWindowBar{.start = 360, .end = 480, .from = 300, .to = 600}

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

// A window from `start` to `end` inside the range `from` to `to`, all in one unit. A range
// that ends before it starts draws as an empty one, the mark at the leading end.
struct MVWindowBar {
  int start = 0;
  int end = 0;
  int from = 0;
  int to = 0;

  ui::View body(ui::Context& ctx) const;

  struct Placement {
    double x = 0;
    double width = 0;
  };
  // Where the window's mark lies across a bar `width` wide: never narrower than 8 points,
  // never starting outside the bar.
  Placement place(double width) const;
};

}  // namespace MarvaneSettings
