#pragma once

// One lesson on the course path and trail: a round face on a darker rim that shows below it,
// a check on a read lesson, a play mark in a ring (and a halo) on the next one, the number on
// those still ahead. Every measure follows `side`, the face's diameter.
//
//   MVLessonStone{.state = MVLessonStone::State::next, .number = 3, .side = 58}
//   MVLessonStone::depth(58)   // 5: the stone stands 63 high
//
// Decorative: the row or card that shows it carries the words.

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVLessonStone {
  enum class State { read, next, upcoming };

  State state = State::upcoming;
  long long number = 0;
  double side = 48;
  bool highlighted = false;  // the halo also when the state is not next

  // The rim below the face: side × 0.08 to the nearest whole number, at least 3.
  static double depth(double side);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
