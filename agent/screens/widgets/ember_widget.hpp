#pragma once

// The mascot widget's face: Duvaz standing in the landscape, the day count in the top corner
// and the widget's line in a band at the foot; a takeover puts its message (and for off and
// lost a chip) in their place. The discreet look is the plain day count. The face draws no
// background of its own: whoever places it lays `background()` behind it.
//
//   const MVEmberWidget face{.model = model, .look = WidgetLook::scene, .words = words};
//   ui::View(face).background(face.background()).frame(170, 170)

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVEmberWidget {
  MarvaneCore::WidgetModel model;
  MarvaneCore::WidgetLook look = MarvaneCore::WidgetLook::scene;
  MVWidgetWords words;

  // The mascot's box in a face of this size: it stands on the ground line at 0.79 of the height,
  // centred at 0.66 of the width; no length of it is ever negative.
  static ui::Rect emberBox(ui::Size size);

  ui::View background() const;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
