#pragma once

// The arc that turns on a voice note's disc while its sound takes long to load: a quarter of
// a circle in the sun's ink, one turn a second, for as long as it is shown.
//
//   ZStack({disc, MVVoiceRing{}})

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVVoiceRing {
  ui::View body(ui::Context& ctx) const;
  // The arc standing still, as a picture of a bubble shows it.
  static ui::View arc();
};

}  // namespace MarvaneChat
