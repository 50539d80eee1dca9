#pragma once

// One course of the learning library's list: its number large, its art, its title (and on a
// wide page a description line), the lesson beads and a chevron, under a hairline. The row
// has no action of its own: its whole rectangle takes whatever tap the caller attaches, and it
// is read as one element labelled `description`.
//
//   MVCourseListRow{.number = "02", .title = "Urges", .beads = beads,
//                   .beadsDescription = "2 of 5 read", .started = true,
//                   .description = "Course 2, Urges, 2 of 5 lessons read",
//                   .art = [](double side) { return artFor(course, side); }}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/learn/lesson_beads.hpp"

namespace MarvaneLearn {

struct MVCourseListRow {
  std::string number{};
  std::string title{};
  std::optional<std::string> line{};  // wide pages only; hidden when empty
  std::vector<MVLessonBead::Kind> beads{};
  std::string beadsDescription{};
  bool started = false;  // the number in ink, else faint
  std::string description{};
  std::function<ui::View(double side)> art{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
