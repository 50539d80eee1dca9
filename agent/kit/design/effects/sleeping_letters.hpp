#pragma once

// A trail of small "z" letters that rise, drift, grow and fade one after another in a
// 60 × 80 box whose bottom-leading corner is where they start; two still letters with
// reduce motion. Decoration only: it takes no clicks and says nothing.
//
//   ui::ZStack(ui::Alignment::topTrailing(), {mascot, MVZzz{.active = asleep}})

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// One letter of the trail at a moment.
struct MVZzzLetter {
  double size = 0;     // points
  double opacity = 0;  // 0…1
  double x = 0;        // offset from the start, points
  double y = 0;        // negative: upwards
};

// Letter `index` (0, 1, 2) at `seconds`: a 3.3-second cycle, the letters a third of a
// cycle apart.
MVZzzLetter zzzLetter(int index, double seconds);
// The same at a phase 0…1 of its cycle.
MVZzzLetter zzzLetterAtPhase(double phase);

struct MVZzz {
  bool active = false;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
