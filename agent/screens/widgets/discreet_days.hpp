#pragma once

// The mascot widget's discreet look: a leaf at the top, the day count in large display numerals
// at the bottom and one short line beneath it; a takeover puts an instruction in their place
// (a lost permission keeps the count and adds a red dot before "Tap to fix").
//
//   MVDiscreetDays{.model = model, .words = words}.frame(170, 170)

#include <string>

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVDiscreetDays {
  MarvaneCore::WidgetModel model;  // only its takeover and day are read
  MVWidgetWords words;

  // What the face shows for the model: the large text, the line under it, and the dot.
  struct Shown {
    std::string large;
    std::string line;
    bool dot = false;
    bool operator==(const Shown&) const = default;
  };
  static Shown shown(const MarvaneCore::WidgetModel& model, const MVWidgetWords& words);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
