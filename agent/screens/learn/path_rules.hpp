#pragma once

// The values and rules the course path is drawn from: a lesson on the path, the wave its
// stones swing along, the centres the stones publish, and the library's two width marks.
//
//   MVPathWave::offset(1, 48)                 // 48: the second stone swings to the far side
//   MVPathItem{.id = "l3", .number = 3, .state = MVLessonStone::State::next, ...}

#include <map>
#include <string>

#include "agent/screens/learn/lesson_stone.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneLearn {

struct MVPathItem {
  std::string id{};  // unique within one path: it names the row and its published centre
  long long number = 0;
  MVLessonStone::State state = MVLessonStone::State::upcoming;
  std::string title{};
  std::string meta{};
  std::string description{};  // the row's spoken label
  friend bool operator==(const MVPathItem&, const MVPathItem&) = default;
};

// The stones' swing: the middle, the far side, the middle, the near side, and again.
namespace MVPathWave {
double fraction(std::size_t index);
double offset(std::size_t index, double amplitude);
}  // namespace MVPathWave

// Widths the learning screens lay their pages out by.
namespace MVLearnMetrics {
inline constexpr double wideWidth = 1000;
inline constexpr double narrowWidth = 340;
}  // namespace MVLearnMetrics

// Where a stone's face centre is: the stone's bounds and the point of them at the centre of
// the face (not of the face with its rim below).
struct MVPathCenter {
  ui::RectAnchor bounds{};
  ui::UnitPoint point{};
  friend bool operator==(const MVPathCenter&, const MVPathCenter&) = default;
};

// The centres the stones of a path publish, by lesson id; of two for one id the later wins.
struct MVPathCenters {
  using Value = std::map<std::string, MVPathCenter>;
  static Value defaultValue() { return {}; }
  static void reduce(Value& value, const Value& next) {
    for (const auto& [id, center] : next) value.insert_or_assign(id, center);
  }
};

}  // namespace MarvaneLearn
