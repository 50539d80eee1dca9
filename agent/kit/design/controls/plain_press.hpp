#pragma once

// The plain button style of the kit's small pieces: the label as it is, a little dimmed
// while pressed, with no face, lip or tick of its own.
//
//   ui::Button(label, action).buttonStyle(plainPress)

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

inline ui::View plainPress(const ui::ButtonConfiguration& c) {
  return c.label.opacity(c.isPressed ? 0.8 : 1);
}

}  // namespace MarvaneDesign
