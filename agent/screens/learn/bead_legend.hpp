#pragma once

// What the bead kinds mean: each kind's dot beside its label, wrapping onto further lines
// 8 points apart. Assistive technologies read the labels alone, in order.
//
//   MVBeadLegend{.entries = {{Kind::read, "Read"}, {Kind::started, "Started"}}}
//
// A kind is listed once: a later entry of a kind already listed is passed over.

#include <string>
#include <vector>

#include "agent/screens/learn/lesson_beads.hpp"

namespace MarvaneLearn {

struct MVBeadLegend {
  struct Entry {
    MVLessonBead::Kind kind;
    std::string label;
  };
  std::vector<Entry> entries{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
