#pragma once

// The desktop editor of a sleep window: one day from noon to the next noon across a flat
// track, the night filled from bedtime to wake, a moon knob at bedtime and a sun knob at wake,
// the caller's sleeper over the middle of the night, hour marks underneath and the current
// minute marked. Dragging a knob moves bedtime or wake, dragging the night moves both, in
// 5-minute steps between one hour and 23 hours (the sleep dial's grip); assistive
// technologies step a knob by 15 minutes. The band never changes its window itself.
//
//   MVWideNightBand{.from = 1320, .to = 420, .on = true,
//                   .marks = {"12:00", "18:00", "00:00", "06:00", "12:00"},
//                   .now = 1380, .nowLabel = "Now", .label = "Sleep",
//                   .bedtimeLabel = "Bedtime", .wakeLabel = "Wake", .value = clockWords,
//                   .onDrag = [m](int f, int t) { m->show(f, t); },
//                   .onRelease = [m](int f, int t) { m->save(f, t); },
//                   .sleeper = ui::Image("Sleeper", {140, 112})}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

struct MVWideNightBand {
  int from = 0;  // bedtime, a minute of the day
  int to = 0;    // wake, past midnight when earlier
  bool on = true;
  std::vector<std::string> marks{};  // spread from the leading noon to the trailing one
  std::optional<int> now{};
  std::string nowLabel{};
  std::string label{};
  std::string bedtimeLabel{};
  std::string wakeLabel{};
  std::function<std::string(int)> value{};    // a minute's words, the knobs' values
  std::function<void(int, int)> onDrag{};     // every new pair while it changes
  std::function<void(int, int)> onRelease{};  // the final pair of a drag or a step
  ui::View sleeper{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCalendar
