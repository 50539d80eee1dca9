#pragma once

// The live timer's rectangular lock-screen face: the streak in days with its line at the left,
// a live clock of today's streak day at the right; a takeover shows a title and a line instead.
// The discreet look has plainer takeover words and moves the "since" line to the left. The face
// sets no colour: its texts take the place's foreground. The widget host's accented rendering has
// no counterpart here.
//
//   MVTimerWidget{.model = model, .look = WidgetLook::scene, .words = words}
//       .foregroundStyle(ui::Color::white()).frame(172, 76)

#include <string>

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVTimerWidget {
  MarvaneCore::WidgetModel model;
  MarvaneCore::WidgetLook look = MarvaneCore::WidgetLook::scene;
  MVWidgetWords words;
  std::string locale{};  // the user's locale for the clock's digits

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
