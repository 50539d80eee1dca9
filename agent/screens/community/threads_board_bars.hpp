#pragma once

// A board of the bars under a thread: reply bars empty, answering someone, sending, held back by
// slow mode and for a member without an alias yet, and two locked bars. The reply bars share
// their texts and one focus, so typing in one shows in the others that hold the same text.
//
//   ui::View(MVThreadsBoardBars{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardBars {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
