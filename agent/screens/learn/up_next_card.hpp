#pragma once

// The large card at the head of the learning library: the next course or lesson with its art,
// eyebrow, title, line, caption and start button, and when a lesson is under way a resume row
// under a hairline. A phone stacks the header; a wide page sets the art beside the words and
// offers "Open in New Window" menus.
//
//   MVUpNextCard{.eyebrow = "Up next", .title = "Urges", .action = "Start",
//                .actionImage = "play.fill", .resume = resume, .onStart = start,
//                .onResume = resumeLesson, .art = [](double side) { return art(side); }}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

// What the resume row shows; `description` is what it is read as.
struct MVUpNextResume {
  std::string eyebrow{};
  std::string title{};
  std::string detail{};
  std::optional<std::string> action{};  // the trailing word on a wide page, else a chevron
  double fraction = 0;                  // the ring's progress, held to 0 ... 1
  std::string description{};
  friend bool operator==(const MVUpNextResume&, const MVUpNextResume&) = default;
};

struct MVUpNextCard {
  std::string eyebrow{};
  std::string title{};
  std::optional<std::string> line{};  // hidden when empty
  std::optional<std::string> meta{};  // hidden only when absent
  std::string action{};
  std::string actionImage{};
  std::optional<MVUpNextResume> resume{};
  std::function<void()> onStart{};
  std::function<void()> onResume{};
  std::function<void()> startInWindow{};   // wide pages only; empty: no menu
  std::function<void()> resumeInWindow{};  // both families; empty: no menu
  std::function<ui::View(double side)> art{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
