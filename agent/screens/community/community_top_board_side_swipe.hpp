#pragma once

// A board where a slider stands in for a finger swiping between a community page's sides: the
// top bar follows the slider's position live, flips its side and heading at the half-way
// mark, and a gallery of switches at fixed positions sits below. Choosing a side in the bar moves
// the slider there.
//
//   ui::View(MVCommunityTopBoardSideSwipe{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVCommunityTopBoardSideSwipe {
  // The side shown for a slider share: the second from half way on.
  static int sideOf(double share);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
