#pragma once

// The press of every tappable piece of the community top bar (its icon buttons, the room
// button, the pinned line): the label at 55 % while held, fading in over 0.09 s and back over
// 0.13 s.
//
//   ui::Button(label, action).buttonStyle(MVTopPress{})

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVTopPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneCommunity
