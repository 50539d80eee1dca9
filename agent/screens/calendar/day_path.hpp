#pragma once

// The desktop card that lists a run of days (or the steps of a plan) from top to bottom as a
// path of day steps (day_step.hpp), on the wide card surface.
//
//   MVWideDayPath{.steps = {ui::View(MVWideDayStep{...}), ui::View(MVWideDayStep{...})}}

#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

struct MVWideDayPath {
  std::vector<ui::View> steps{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCalendar
