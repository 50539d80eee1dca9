#pragma once

// A course summed up in tiny dots, one per lesson: filled when read, a brand ring when
// started, a grey ring when not yet begun. The row is read as its description alone.
//
//   MVLessonBeads{.beads = {Kind::read, Kind::started, Kind::notYet}, .side = 9,
//                 .description = "1 of 3 read"}
//   MVLessonBead{.kind = Kind::read, .side = 10}     // one dot alone, as the legend shows it

#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVLessonBead {
  enum class Kind { read, started, notYet };

  Kind kind = Kind::notYet;
  double side = 10;

  // The ring's width: side × 0.2, at least 1.8.
  static double ringWidth(double side);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
