#pragma once

// The placeholder of a community head while it loads: a tile, two bars for the name and the
// member line, and one for the introduction, shown only after a quarter second on the desktop
// so a quick load never flashes it. Read as "Loading".
//
//   MVWideCommunityHeadSkeleton{}

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideCommunityHeadSkeleton {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
