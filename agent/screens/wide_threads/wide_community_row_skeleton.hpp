#pragma once

// The placeholder of one community row while the desktop list loads: a tile and two bars,
// shimmering on the desktop and pulsing on a phone. Read as "Loading" when `spoken`, else
// silent (one spoken placeholder is enough for a list of them).
//
//   MVWideCommunityRowSkeleton{.share = 0.6, .spoken = true}

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideCommunityRowSkeleton {
  double share = 0.6;  // of the width, for the first bar; kept within 0 and 1
  bool spoken = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
