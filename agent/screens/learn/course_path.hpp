#pragma once

// A course's map: a column of lesson rows whose stones swing left and right, joined by a road
// drawn from the centres the stones publish, so it follows them wherever the layout puts them
// (long titles that wrap, a wider page). Every row opens its lesson, except the next lesson's:
// there the stone alone is the button and the caller's view takes the text's place.
//
//   MVCoursePath{.items = items,
//                .onOpen = [open](const std::string& id) { open(id); },
//                .openInWindow = openWindow,           // optional: a context menu everywhere
//                .next = [](const MVPathItem& item) { return nextCard(item); }}
//
// Reads mvLayout and mvPageWidth for its measures.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/learn/path_rules.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVCoursePath {
  std::vector<MVPathItem> items{};
  std::function<void(const std::string& id)> onOpen{};
  std::function<void(const std::string& id)> openInWindow{};  // empty: no context menus
  std::function<ui::View(const MVPathItem&)> next{};

  // The measures of a layout family and page width.
  struct Metrics {
    double amplitude;  // the swing
    double slot;       // the next stone's side, which every lane is sized for
    double stone;      // every other stone's side
    double rowSpacing;
    double textSpacing;
    double roadWidth;
  };
  static Metrics metrics(const ui::EnvironmentValues& env);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
