#pragma once

// A grey placeholder block of a given height, the full width offered, standing in for a card
// of the partner page while it loads. Silent, and still.
//
//   MVSkeletonBlock{.height = 120}

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVSkeletonBlock {
  double height = 0;  // one that is no finite positive length takes no space

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
