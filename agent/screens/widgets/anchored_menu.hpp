#pragma once

// Hangs the look menu under the placed widget: centred on the widget's x where it can be, kept
// 14 points inside the stage, with its notch pointing up at the widget. The menu is measured
// after it is laid out, so it stays invisible until its width is known (the first frame after
// it comes draws nothing) and shows in place on the next.
//
//   MVAnchoredMenu{.menu = MVWidgetLookMenu{...}, .x = rect.midX(), .top = menuTop,
//                  .stageWidth = W}

#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVAnchoredMenu {
  ui::View menu{};
  double x = 0;           // the stage x the menu centres on
  double top = 0;         // the stage y of its top edge
  double stageWidth = 0;  // the stage's width

  static constexpr double kNotchRise = 5;
  static constexpr double kNotchRadius = 3;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
