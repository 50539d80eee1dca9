#pragma once

// A chapter's band as a header row of the trail: the path shows through behind it while it
// scrolls; pinned at the scroll view's top edge it turns opaque and casts a soft fade over the
// rows below; each docking the screen counts makes the band hop with a tick.
//
//   ui::ScrollView(ui::LazyVStack({.spacing = 0, .pinnedHeaders = true}, sections))
//       .modifier(ui::coordinateSpace(std::string(MVTrailBandHeader::scrollSpace)))
//   ...
//   MVTrailBandHeader{.geo = geos[i], .from = 0, .docks = docks, .onDock = [&] { ++docks; },
//                     .band = MVChapterBand{...}}
//
// The header reads its frame in the space the screen opens round its scroll view under
// `scrollSpace`: at or above half a point below its top edge it is pinned, within half a point
// of it it has docked.

#include <functional>
#include <string_view>

#include "agent/screens/trail/trail_layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVTrailBandHeader {
  MVTrailRowGeo geo;               // only its path pieces are drawn
  double from = 0;                 // where the header starts within the band row
  int docks = 0;                   // the screen's count; every change hops and ticks
  std::function<void()> onDock{};  // the header came to rest on the top edge
  ui::View band;

  static constexpr std::string_view scrollSpace = "mv.trail.scroll";
  static constexpr double height = 68;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
