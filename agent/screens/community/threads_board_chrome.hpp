#pragma once

// The feed's chrome board: the community top bar on both sides and folded, two linked switches
// that share one chosen side, a switch with a long Tamil side, the new-thread buttons and the
// composer bar in two languages, with built-in sample words. Only the linked switches do
// anything: a tap on the side not chosen moves the pill in both.
//
//   ui::View(MVThreadsBoardChrome{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardChrome {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
