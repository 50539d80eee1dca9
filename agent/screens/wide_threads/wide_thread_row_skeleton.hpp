#pragma once

// The placeholder of one desktop thread row while the list loads: a mark and a name bar, a
// title bar, two excerpt bars when the rows have excerpts, and a counts bar, shimmering on the
// desktop and pulsing on a phone. Read as "Loading".
//
//   MVWideThreadRowSkeleton{.excerpt = true}

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadRowSkeleton {
  bool excerpt = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
