#pragma once

// The SOS widget's home-screen face: one tap into the urge SOS. The scene look shows a hand
// holding a heart over "SOS"; the discreet look only a wind mark, spoken as "Breathe". Sizes
// follow the shorter side of the box; it is a button to assistive technologies. No background
// of its own: whoever places it lays one behind it.
//
//   MVSOSWidget{.look = WidgetLook::scene, .words = words}.frame(170, 170)

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVSOSWidget {
  MarvaneCore::WidgetLook look = MarvaneCore::WidgetLook::scene;
  MVWidgetWords words;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
