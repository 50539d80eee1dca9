#pragma once

// One tile of the everywhere moment: a rounded square with the platform's mark (or its
// family's symbol) in the tile's ink; the device in the user's hand is green and wears a
// check badge over its corner.
//
//   MVEverywhereTileView{.tile = MVEverywhereTile::lineup()[0], .side = 44}

#include "agent/screens/stories/everywhere_motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneStories {

struct MVEverywhereTileView {
  MVEverywhereTile tile;
  double side = 44;  // points, already scaled

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneStories
