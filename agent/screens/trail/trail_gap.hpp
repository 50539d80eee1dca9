#pragma once

// A band row's filler: only the path that crosses it, from `from` points below the row's top,
// `height` tall and as wide as offered.
//
//   MVTrailGap{.geo = geos[i], .from = 68, .height = geos[i].height - 68}

#include "agent/screens/trail/trail_layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVTrailGap {
  MVTrailRowGeo geo;
  double from = 0;
  double height = 0;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
