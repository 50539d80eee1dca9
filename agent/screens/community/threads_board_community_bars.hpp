#pragma once

// A board of community page heads: a member's bar and banner with the bell, a bar without a
// member count over a banner without words, and a raised bar with a long name whose join is
// under way. The first pair's join button and bell work; every other action does nothing.
//
//   ui::View(MVThreadsBoardCommunityBars{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardCommunityBars {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
