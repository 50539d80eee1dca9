#pragma once

// The pieces of the wavy path that cross one row, drawn solid behind the user and dotted ahead,
// cut at the row's edges. `from` shifts them up, so that two views sharing a row each draw their
// own part of it.
//
//   MVTrailSegments{.segments = geo.segments}   // fills the row, silent

#include <vector>

#include "agent/screens/trail/trail_layout.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVTrailSegments {
  std::vector<MVTrailSegment> segments;
  double from = 0;

  // The outline of one piece in a canvas `width` wide: leaving and entering its stones
  // vertically, an S between them unless it is straight.
  static ui::Path outline(const MVTrailSegment& piece, double from, double width);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
