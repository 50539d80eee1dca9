#pragma once

// A board of the feed's chip rows: the home choices with the community links, a raised row, the
// choices alone, the sort choices under a language filter, and an Arabic row right to left. The
// home and sort choices work; filters and links do nothing.
//
//   ui::View(MVThreadsBoardChipRows{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardChipRows {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
