#pragma once

// The press style of a person page's lipped chips: a surface capsule with a 2-point line
// border on a 3-point lip that it sinks onto while pressed, at least 44 points high to hit.
//
//   ui::Button(MVProfileChipLabel{.systemImage = "message", .label = "Message"}, write)
//       .buttonStyle(MVChipPress{})

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVChipPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneProfile
