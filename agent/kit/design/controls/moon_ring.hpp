#pragma once

// The urge room's thin progress ring: a gold arc from twelve o'clock, clockwise, on a violet
// track, fitted as a circle into the space offered. Hidden from assistive technologies: the
// control that shows it speaks its progress.
//
//   MVMoonRing{.fraction = 0.25, .stroke = 11}.frame(24, 24)

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVMoonRing {
  double fraction = 0;  // the filled share, drawn within 0…1; one that is no number is 0
  double stroke = 11;   // the line, in hundredths of the ring's side

  // The share the arc covers.
  static double arcShare(double fraction);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
