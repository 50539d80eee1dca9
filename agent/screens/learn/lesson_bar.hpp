#pragma once

// How far a reader is through a lesson: one capsule per step, done steps in the brand colour,
// the step being read lighter, the rest at rest. Read as its description alone.
//
//   MVLessonBar{.steps = 5, .done = 2, .current = 2, .description = "Step 3 of 5"}
//
// A bar of no steps still shows one segment; a current step below `done` shows as done.

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVLessonBar {
  int steps = 0;
  int done = 0;
  std::optional<int> current{};
  std::string description{};

  enum class Segment { done, current, rest };
  // What segment `index` shows: done first, then current, else rest.
  Segment segment(int index) const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
