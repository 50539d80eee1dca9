#pragma once

// The urge room's breathing figure: a dark disc, a lighter inner disc and a gold ring that
// grow and shrink about their centre with `scale`, the caller's content standing unscaled in
// the middle. The screen that shows it moves `scale` and `fraction`; the ring has no clock.
//
//   MVBreathRing{.fraction = exhaled, .scale = 0.8 + 0.2 * lungs, .content = countLabel}

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVBreathRing {
  double fraction = 0;  // the gold ring's share (MVMoonRing)
  double scale = 1;     // of the discs and the ring; one that is no finite number is 1
  ui::View content = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
