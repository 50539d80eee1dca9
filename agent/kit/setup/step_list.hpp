#pragma once

// The set-up sidebar of the desktop layout: a fixed-width column with a heading, the
// numbered steps (the active one highlighted), an optional note, an optional block of what
// comes later, and a footnote at its foot. It scales by mvWideScale.
//
//   ui::View(MVWideStepList{.title = "Set up",
//                           .steps = {{"filter", 1, "Filter", MVWideStepMark::current, "Filter,
//                           now"}}, .footnote = "About 5 minutes"})

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/setup/step_marks.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideStepItem {
  std::string id;
  int number = 0;
  std::string title;
  MVWideStepMark mark = MVWideStepMark::later;
  std::string spoken;
  friend bool operator==(const MVWideStepItem&, const MVWideStepItem&) = default;
};

struct MVWideStepList {
  struct Later {
    struct Item {
      std::string glyph;  // a system symbol's name
      std::string title;
      friend bool operator==(const Item&, const Item&) = default;
    };
    std::string title;
    std::vector<Item> items;
    friend bool operator==(const Later&, const Later&) = default;
  };

  std::string title;
  std::vector<MVWideStepItem> steps;
  std::string footnote;
  std::optional<std::string> note{};
  std::optional<Later> later{};

  static constexpr double baseWidth = 290;
  // 290 at scale 1 or less, else 290 × min(s, 1.2).
  static double width(double scale);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
