#pragma once

// The helpful toggle of a thread row: the heart capsule, filled and in ink when on, whose
// glyph bounces to 1.25 and back at every change (still under reduce motion). Presses do
// nothing while the change is under way (`busy`).
//
//   MVThreadHelpfulCapsule{.helpful = {.title = "Helpful", .count = "12", .on = true,
//                                      .action = toggle}}

#include "agent/screens/threads/thread_row_values.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadHelpfulCapsule {
  MVThreadRowHelpful helpful;

  // The glyph's scale `t` seconds into the bounce.
  static double bounceScale(double t);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
