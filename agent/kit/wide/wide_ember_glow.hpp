#pragma once

// The stage for mascot art on wide pages: a band of fixed height in which the art stands on
// the bottom edge over a soft brand glow, and pops up into place when first shown or when
// its key changes. Decorative: nothing in it is read aloud.
//
//   ui::View(MVWideEmberGlow{.height = 160, .key = outfit, .ember = mascot})

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideEmberGlow {
  double height = 160;
  int key = 0;  // a new value plays the pop-in again
  ui::View ember{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
