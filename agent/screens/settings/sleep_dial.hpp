#pragma once

// The round 24-hour editor of a sleep window: midnight at the top, the night from bedtime to
// wake painted on the ring, a moon knob at bedtime and a sun knob at wake, hour dots, four
// labels around it and the caller's content in the middle.
//
//   MVSleepDial{.from = 1320, .to = 420, .on = true,
//               .marks = {"00:00", "06:00", "12:00", "18:00"}, .label = "Sleep, 22:00 to 07:00",
//               .onDrag = [&](int f, int t) { shown = {f, t}; },
//               .onRelease = [&](int f, int t) { save(f, t); },
//               .center = ui::Text("9 h")}
//
// The dial never changes its own window: it reports each new window while a knob or the
// night is dragged and the settled one on release, and shows what the caller passes back.
// Without onDrag it takes no touches at all.

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVSleepDial {
  static constexpr double diameter = 232;
  static constexpr double ring = 24;

  int from = 0;
  int to = 0;
  bool on = true;                  // colours the night
  std::vector<std::string> marks;  // top, right, bottom, left
  std::string label;
  std::function<void(int, int)> onDrag{};
  std::function<void(int, int)> onRelease{};
  ui::View center{};

  ui::View body(ui::Context& ctx) const;

  // The offset of minute m at distance r from the dial's centre.
  static ui::Point pointAt(double m, double r);
  // The real minute under point p on a dial centred at c.
  static double minuteAt(ui::Point p, ui::Point c);
};

// The night painted on the ring: one clockwise arc from `from` to `to`, `inset` inside the
// rectangle's inscribed circle; empty for a window of length 0.
struct MVNightArc {
  int from = 0;
  int to = 0;
  double inset = 0;
  ui::Path path(const ui::Rect& r) const;
};

}  // namespace MarvaneSettings
