#pragma once

// The everywhere moment's stage: the mascot standing at the bottom centre and the tiles
// popping in along an arc over its head, drawn at `scale` times its 350 × 244 design size.
// Every place, scale and opacity is a function of `t`; the stage is silent to assistive
// technologies.
//
//   MVEverywhereScene{.tiles = MVEverywhereTile::lineup(), .t = 900, .scale = 1, .ember = kip}

#include <vector>

#include "agent/screens/stories/everywhere_motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneStories {

struct MVEverywhereScene {
  std::vector<MVEverywhereTile> tiles;
  double t = 0;  // ms since the moment began
  double scale = 1;
  ui::View ember;  // the caller's mascot

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneStories
