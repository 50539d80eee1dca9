#pragma once

// A course's beads in a row, side × 0.6 apart, read as the row's description alone.
//
//   MVLessonBeads{.beads = {Kind::read, Kind::started}, .side = 9, .description = "1 of 2 read"}

#include <string>
#include <vector>

#include "agent/screens/learn/lesson_beads.hpp"

namespace MarvaneLearn {

struct MVLessonBeads {
  std::vector<MVLessonBead::Kind> beads{};
  double side = 10;
  std::string description{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
