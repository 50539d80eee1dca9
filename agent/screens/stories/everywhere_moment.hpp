#pragma once

// The everywhere moment: a headline and a line, the stage on which the tiles of every device
// family pop in over the mascot, and a green ready line that fades in once the last tile has
// landed. It keeps no clock: the caller hands it the time since it began and makes it again
// as the time goes on (from a timeline, say).
//
//   MVEverywhereMoment{.title = words.everywhere, .line = words.everywhereLine,
//                      .ready = words.readyEverywhere, .tiles = MVEverywhereTile::lineup(),
//                      .t = ms, .ember = kip}

#include <string>
#include <vector>

#include "agent/screens/stories/everywhere_motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneStories {

struct MVEverywhereMoment {
  std::string title;
  std::string line;
  std::string ready;
  std::vector<MVEverywhereTile> tiles;
  double t = 0;          // ms since the moment began
  bool compact = false;  // the tighter layout of small places
  ui::View ember;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneStories
