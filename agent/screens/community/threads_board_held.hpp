#pragma once

// A board of the page a new thread waits on while it is checked, with its card and the
// mascot's stand-in. Its actions do nothing.
//
//   ui::View(MVThreadsBoardHeld{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardHeld {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
