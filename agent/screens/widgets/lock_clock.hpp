#pragma once

// The lock screen's date and large clock above the widget, redrawn on every wall minute, in
// the user's locale and time zone (from the environment): the weekday and month written out,
// then the short time, in white. It ends 8 points above the widget's top and says nothing to
// assistive technology (the page's real texts stay readable).
//
//   MVLockClock{.width = W, .top = widgetRect.y}

#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVLockClock {
  double width = 0;  // the stage's
  double top = 0;    // the y of the widget's top edge

  static constexpr double kTimeSize = 72;
  static constexpr double kDateSize = 17;

  // The motion-clock time of the wall minute under way, so that a timeline started there
  // ticks on every wall minute.
  static double minuteStart(double motionNow, platform::Date wallNow);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
