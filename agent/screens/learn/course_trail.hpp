#pragma once

// A course in a compact strip, for places the winding path does not fit: its stones side by
// side joined by short links, solid where the learner has walked, with an optional label
// floating over the next stone. Read as its description alone.
//
//   MVCourseTrail{.stones = {State::read, State::next, State::upcoming}, .nextLabel = "Now",
//                 .description = "Lesson 2 of 3 is next"}

#include <optional>
#include <string>
#include <vector>

#include "agent/screens/learn/lesson_stone.hpp"

namespace MarvaneLearn {

struct MVCourseTrail {
  std::vector<MVLessonStone::State> stones{};
  std::optional<int> highlight{};  // the stone drawn with a halo
  std::optional<std::string> nextLabel{};
  std::string description{};

  static constexpr double side = 44;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
