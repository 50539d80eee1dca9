#pragma once

// The product's mark on a square accent tile with square corners (a caller clips it for
// rounded ones): the voice notes' artwork for the desktop's media controls, drawn at side 300
// and scale 2 into a 600 × 600 picture.
//
//   MVMarvaneMarkTile{.side = 300}

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVMarvaneMarkTile {
  double side = 300;  // points
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
