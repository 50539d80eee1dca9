#pragma once

// A board of the reader's own threads and replies: a page head, two sections of rows with their
// delete buttons, and the hint about deleting. The rows that open and the delete buttons do
// nothing; a row being checked and a removed reply do not open.
//
//   ui::View(MVThreadsBoardMine{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardMine {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
