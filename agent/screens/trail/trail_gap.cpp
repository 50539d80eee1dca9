/*
 * Passes the row's path pieces on uncut, with `from` beside them, and fixes only the height.
 */
#include "agent/screens/trail/trail_gap.hpp"

#include "agent/screens/trail/trail_segments.hpp"

namespace MarvaneTrail {

ui::View MVTrailGap::body(ui::Context&) const {
  return ui::View(MVTrailSegments{.segments = geo.segments, .from = from})
      .frame(std::nullopt, height);
}

}  // namespace MarvaneTrail
