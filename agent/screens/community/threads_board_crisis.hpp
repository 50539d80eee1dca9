#pragma once

// A board of the crisis sheet in its bottom sheet over the dimmed page: three help lines, the
// privacy line and the call, with the mascot's stand-in. Every action does nothing.
//
//   ui::View(MVThreadsBoardCrisis{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardCrisis {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
