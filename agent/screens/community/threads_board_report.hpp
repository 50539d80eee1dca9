#pragma once

// A board of the report sheet in its bottom sheet over the dimmed page, its reason chosen by the
// reader (self-harm at first). Sending and closing do nothing.
//
//   ui::View(MVThreadsBoardReport{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardReport {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
