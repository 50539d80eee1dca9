#pragma once

// A board of thread cards: four cards of the feed and, with `edge`, the hard ones (a long
// community and title, an unbreakable word, a post still being checked, Arabic right to left)
// and two placeholders.
//
//   ui::View(MVThreadsBoardCards{.edge = true})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardCards {
  bool edge = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
