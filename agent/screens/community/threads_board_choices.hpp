#pragma once

// A board of the thread list pieces: page and sheet heads, radio rows that share one choice,
// check rows and a link row, the consent check box, hints, notices with the mascot's stand-in
// and the list placeholder. The choices work; every other action does nothing.
//
//   ui::View(MVThreadsBoardChoices{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardChoices {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
