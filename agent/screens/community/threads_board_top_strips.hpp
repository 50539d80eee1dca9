#pragma once

// A board of the featured strip above the thread feed: three cards that the reader folds and
// opens, two with a long title and an unbreakable word, and one folded for good.
//
//   ui::View(MVThreadsBoardTopStrips{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardTopStrips {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
