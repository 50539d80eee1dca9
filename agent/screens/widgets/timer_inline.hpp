#pragma once

// The live timer's inline lock-screen face: one line of text ("12 days · since Mar 17"), in the
// place's own type and colour.
//
//   MVTimerInline{.model = model, .words = words}

#include <string>

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVTimerInline {
  MarvaneCore::WidgetModel model;
  MVWidgetWords words;

  static std::string text(const MarvaneCore::WidgetModel& model, const MVWidgetWords& words);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
