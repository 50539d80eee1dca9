#pragma once

// The shimmering stand-in for a leader row while the panel's list loads: a name bar, a line
// bar and a circle where the face goes. Silent to assistive technologies.
//
//   MVWideLeaderSkeleton{}

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideLeaderSkeleton {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
