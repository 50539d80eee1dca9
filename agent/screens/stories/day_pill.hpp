#pragma once

// The brain story's day pill: a calendar and the caller's label for the frame's day, turning
// from red to green as the brain heals; it pops in when it first shows, and when Kip's
// celebration begins a checkmark pops in where the calendar was. MVPopKeys holds the pop that
// the pill and the brain's sparkles share; mvDayPillPlace puts the pill on the stage.
//
//   mvDayPillPlace(MVDayPill{.frame = frame, .label = [&](int n) { return dayWord(n); }},
//                  {.onAxis = saidAtTop, .grow = sceneGrow})

#include <functional>
#include <string>

#include "agent/screens/stories/brain_frame.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneStories {

namespace MVPopKeys {
struct Pop {
  double scale = 1;
  double alpha = 1;
  friend bool operator==(const Pop&, const Pop&) = default;
};
// The pop at `ms` since it began: from 0.4 and clear, through 1.12, to whole at 420 ms.
Pop at(double ms);
}  // namespace MVPopKeys

struct MVDayPill {
  MVBrainFrame frame;
  std::function<std::string(int)> label;

  ui::View body(ui::Context& ctx) const;
};

struct MVDayPillPlace {
  bool onAxis = false;  // on the stage's axis: the scene's growth undone
  double grow = 1;
};
ui::View mvDayPillPlace(ui::View pill, MVDayPillPlace place);

}  // namespace MarvaneStories
