#pragma once

// The mascot widget's round lock-screen face: the day count inside a ring that fills toward the
// next stage, a flame before the start and "Off" while protection is off. A lost permission
// empties the ring and marks the count. The face sets no colour of its own: it draws in `ink`,
// the lock screen's foreground. The widget host's accessory background and its accented
// rendering have no counterpart on this desktop; the face leaves them to whoever places it.
//
//   MVEmberCircular{.model = model, .words = words}.frame(76, 76)

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVEmberCircular {
  MarvaneCore::WidgetModel model;  // its takeover, day and progress are read
  MVWidgetWords words;
  ui::Color ink = ui::Color::white();

  // How far the ring is filled: the model's progress held to 0...1, none while a permission is
  // lost.
  static double ringValue(const MarvaneCore::WidgetModel& model);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
