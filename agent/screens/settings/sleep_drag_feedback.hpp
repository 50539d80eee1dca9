#pragma once

// The feedback a drag on a sleep window plays, shared by the round sleep dial and the
// desktop night band: each counter plays when its value changes.
//
//   sleepDragFeedback(face, {.detent = detent.get(), .grabs = grabs.get(),
//                            .limits = limits.get(), .settles = settles.get()})

#include <cstdint>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVSleepDragCounters {
  std::int64_t detent = 0;  // the minute the moving end last reached
  int grabs = 0;            // drags that grabbed something
  int limits = 0;           // drags that newly ran into a limit
  int settles = 0;          // releases that changed the window
};

// A light impact on a grab, a rigid tick on each whole hour and a selection tick on other
// detents, the error feedback at a limit and a soft impact on a settle.
ui::View sleepDragFeedback(ui::View view, const MVSleepDragCounters& counters);

}  // namespace MarvaneSettings
