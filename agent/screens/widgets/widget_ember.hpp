#pragma once

// The mascot's still picture for a widget: its mood at its stage ("EmberStage8", "EmberWave",
// "EmberWorried3"), from the mascot's pictures in the environment, fitted inside its frame with
// its own proportions, hidden from accessibility. The accented (tinted) rendering of a widget
// host has no counterpart on this desktop, so the picture is always drawn in its colours.
//
//   MVWidgetEmber{.ember = model.ember}.frame(90, 100)

#include "agent/core/widget_model.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetEmber {
  MarvaneCore::WidgetEmber ember;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
