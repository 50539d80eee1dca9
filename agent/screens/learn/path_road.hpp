#pragma once

// The road between a course's stones: one curve from each centre to the next, leaving and
// entering each stone upright, solid in brand where the learner has walked and a row of dots
// ahead. A segment whose either end published no centre is left out.
//
//   MVPathRoad{.points = centres, .solid = MVPathRoad::solidFor(states), .width = 4}
//
// The rule is shared with the course trail, so both forms show the same progress.

#include <optional>
#include <vector>

#include "agent/screens/learn/lesson_stone.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVPathRoad {
  std::vector<std::optional<ui::Point>> points{};  // one per lesson, in the road's own space
  std::vector<bool> solid{};                       // entry i: the segment from point i onwards
  double width = 4;

  // Entry i is true exactly when lesson i is read and lesson i + 1 is read or next; the last
  // entry is always false.
  static std::vector<bool> solidFor(const std::vector<MVLessonStone::State>& states);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
