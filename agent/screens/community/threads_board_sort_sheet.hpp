#pragma once

// A board of the sort and language sheet in its bottom sheet over the dimmed page, whose sort
// and languages work.
//
//   ui::View(MVThreadsBoardSortSheet{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardSortSheet {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
