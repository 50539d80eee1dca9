#pragma once

// Three large concentric discs in the room's violets, darkest outside, centred low in their
// frame: the soft glow under the moon. The frame is `height` + 8 points tall and takes the
// width offered. Silent to assistive technologies.
//
//   MVMoonGlow{.height = 206}

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVMoonGlow {
  double height = 206;  // the design height; one that is no finite positive number is 0

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
