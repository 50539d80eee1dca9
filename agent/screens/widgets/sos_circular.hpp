#pragma once

// The SOS widget's round lock-screen face: the wind mark alone (discreet, spoken "Breathe") or
// the hand and heart over "SOS", at fixed sizes, in `ink`, the lock screen's foreground. The
// widget host's accessory background and accented rendering have no counterpart here.
//
//   MVSOSCircular{.look = WidgetLook::discreet, .words = words}.frame(76, 76)

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVSOSCircular {
  MarvaneCore::WidgetLook look = MarvaneCore::WidgetLook::scene;
  MVWidgetWords words;
  ui::Color ink = ui::Color::white();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
