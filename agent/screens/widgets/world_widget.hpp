#pragma once

// The world widget's face: the mascot on his hill, the day count at the top left and a pill at
// the foot with the line, a progress bar and the next stage's flame; a takeover puts its words
// and chip in the pill. The face draws no background: whoever places it lays `background()` (the
// world scene, bare while not started or off) behind it.
//
//   const MVWorldWidget face{.model = model, .words = words};
//   ui::View(face).background(face.background()).frame(364, 382)

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWorldWidget {
  MarvaneCore::WidgetModel model;
  MVWidgetWords words;

  ui::View background() const;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
