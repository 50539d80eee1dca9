#pragma once

// A small working community page: a feed of sample cards under the top bar, in which the bar,
// the chip row and the new-thread button fold as the reader scrolls down the threads side, the
// sides switch (the fold opens and forgets its run), and the chip row floats raised once the
// feed is scrolled under it. On the chat side nothing folds and the pinned line shows.
//
//   ui::View(MVCommunityTopBoardLive{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVCommunityTopBoardLive {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
