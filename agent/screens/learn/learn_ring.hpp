#pragma once

// The learning views' small progress ring: a track in the line colour and a brand arc from
// the top, clockwise, for the part done. The stroke reaches exactly the outer diameter.
//
//   MVLearnRing{.fraction = 0.5, .side = 22}   // stroke 3.52, circle 18.48 across
//
// A fraction outside 0 ... 1 (or none at all) draws as the nearest of them; NaN as 0.

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVLearnRing {
  double fraction = 0;
  double side = 22;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
