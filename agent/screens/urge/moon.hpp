#pragma once

// The urge room's crescent moon: a gold disc cut by a second disc of the colour behind it,
// open towards the lower left. Silent to assistive technologies.
//
//   MVMoon{.size = 40, .behind = MVColor::night950}

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVMoon {
  double size = 40;    // the side of its square frame
  ui::Color behind{};  // fills the cutting disc

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
