#pragma once

// The kit's small busy indicator: three brand dots that light up one after another, once a
// second. The phase comes from the wall clock, so every indicator on screen blinks in step;
// with reduce motion only the first dot is lit, and nothing moves.
//
//   ui::HStack({.spacing = 8}, {ui::View(MVWideDots{.size = 5}), ui::Text(status)})

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideDots {
  double size = 5;

  // Whether dot `index` (0, 1 or 2) is lit at `t`, seconds since 2001-01-01 (UTC): the
  // fractional part of t − 0.33 × index below one half.
  static bool lit(int index, double t, bool reduceMotion);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
