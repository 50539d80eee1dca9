#pragma once

// The picture behind the widgets stage and its panel: soft lilac, sky and peach for the home
// screen, deep night blues for the lock screen, each a diagonal wash with two glows. A change
// of screen cross-fades over 0.3 seconds, with reduce motion too (a fade moves nothing).
// Silent.
//
//   page.background(MVWidgetsWallpaper{.lockScreen = kind == WidgetKind::timer})

#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetsWallpaper {
  bool lockScreen = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
