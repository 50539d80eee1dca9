#pragma once

// The thin bar of the typed-words confirmation: a track with a green fill from the leading
// edge for the part of the way done. Silent to assistive technologies.
//
//   MVTypeRail{.fraction = check.fraction}

#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVTypeRail {
  double fraction = 0;  // kept within 0…1; a number that is not one draws no fill

  // The share the fill takes.
  static double filled(double fraction);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
