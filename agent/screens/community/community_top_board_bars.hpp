#pragma once

// A still gallery of the community top bar in the states a designer compares: the threads side
// open and folded, the chat side live, connecting and without a line, other languages, right to
// left, and the new-thread button folded and open.
//
//   ui::View(MVCommunityTopBoardBars{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVCommunityTopBoardBars {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
