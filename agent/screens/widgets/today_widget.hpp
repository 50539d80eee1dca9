#pragma once

// The Today widget's face: the day count, a live clock of the hours of today's streak day (or
// the sleep line while sleep mode holds), a "Strict" chip while strict protection holds and a
// band toward the next stage, with the mascot on the hill at the left. A takeover puts its
// title, line and chip in the text column instead. The face draws no background: whoever places
// it lays `background()` behind it.
//
//   const MVTodayWidget face{.model = model, .words = words};
//   ui::View(face).background(face.background()).frame(364, 170)

#include <string>

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVTodayWidget {
  MarvaneCore::WidgetModel model;
  MVWidgetWords words;
  std::string locale{};  // the user's locale for the live clock's digits

  // The band's line: the model's, except that a sleep line (already in the clock row) gives the
  // next stage in at least one day, or a whole year when there is none.
  static MarvaneCore::WidgetLineValue bandLine(const MarvaneCore::WidgetModel& model);

  ui::View background() const;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
