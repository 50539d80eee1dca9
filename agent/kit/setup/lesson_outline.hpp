#pragma once

// The pieces a page stacks into the outline of a course: its head, the row of one part and
// the row of one lesson (done, open or to come). Every row runs the caller's action.
//
//   ui::View(MVWideOutlineHead{.title = "Urges", .line = "4 parts"})
//   ui::View(MVWideOutlinePart{.title = "Part 1", .current = true, .enabled = true,
//                              .description = "Part 1, current", .action = openPart})
//   ui::View(MVWideOutlineLesson{.number = 3, .title = "Riding the wave",
//                                .state = MVWideOutlineLesson::State::open,
//                                .description = "Lesson 3, open", .action = openLesson})

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideOutlineHead {
  std::string title;
  std::string line;  // empty: no second line
  ui::View body(ui::Context& ctx) const;
};

struct MVWideOutlinePart {
  std::string title;
  bool current = false;
  bool enabled = true;
  std::string description;
  std::function<void()> action;
  ui::View body(ui::Context& ctx) const;
};

struct MVWideOutlineLesson {
  enum class State { done, open, upcoming };
  int number = 0;
  std::string title;
  State state = State::upcoming;
  std::string description;
  std::function<void()> action;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
