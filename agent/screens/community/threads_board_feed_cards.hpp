#pragma once

// A board of the cards that stand between threads in the feed: starting a thread in the
// reader's language, communities for you (whose join buttons work) and signing in, around one
// thread row.
//
//   ui::View(MVThreadsBoardFeedCards{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardFeedCards {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
