#pragma once

// The team media grid and its placeholder fill the width they are offered and write what
// they measured into their width state after each layout that changed it.

#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat::internal {

inline ui::View teamMediaMeasured(ui::View grid, ui::State<double> width) {
  return grid.frame({.maxWidth = ui::infinity})
      .modifier(
          ui::onGeometryChange<double>([](const ui::GeometryProxy& g) { return g.size.width; },
                                       [width](const double& w) { width.set(w); }));
}

}  // namespace MarvaneChat::internal
