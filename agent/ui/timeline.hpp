#pragma once

// Views that change with time rather than with state: a timeline rebuilds its content
// on a schedule with the time of the motion clock; a keyframe animator plays a track of
// keyframes whenever its trigger changes.
//
//   ui::TimelineView(ui::TimelineSchedule::periodic(0, 1), [](const ui::TimelineContext& t) {
//     return ui::Text(clockFace(t.date));
//   });
//   ui::KeyframeAnimator(taps, bounceTrack, [](double y) { return Symbol("flame").offset(0, y); });

#include <functional>

#include "agent/ui/motion.hpp"
#include "agent/ui/view.hpp"

namespace ui {

struct TimelineSchedule {
  enum class Kind { everyFrame, periodic };
  Kind kind = Kind::everyFrame;
  double start = 0;     // periodic: the first tick
  double interval = 1;  // periodic: seconds between ticks; everyFrame: the least gap
  bool paused = false;  // keeps the time of the last build

  static TimelineSchedule animation(bool paused = false, double minimumInterval = 0) {
    return {Kind::everyFrame, 0, minimumInterval, paused};
  }
  static TimelineSchedule periodic(double start, double interval) {
    return {Kind::periodic, start, interval, false};
  }
  static TimelineSchedule everyFrame() { return animation(); }
};

// A tick of a timeline. Views time their motion by `date`, the motion clock, which a change
// of the wall clock leaves alone; a view that shows the wall's time (a clock face, how long
// since a date) reads `wallDate`, the wall clock at the same tick.
struct TimelineContext {
  double date = 0;  // seconds on the motion clock: the tick being shown
  platform::Date wallDate{};
};

View TimelineView(TimelineSchedule schedule, std::function<View(const TimelineContext&)> content);

View KeyframeAnimatorErased(ErasedValue trigger, KeyframeTrack track,
                            std::function<View(double)> content);
// Shows content(value) for the track's value since the trigger last changed; before
// any change, its initial value.
template <class V>
View KeyframeAnimator(const V& trigger, KeyframeTrack track, std::function<View(double)> content) {
  return KeyframeAnimatorErased(ErasedValue::of(trigger), std::move(track), std::move(content));
}

}  // namespace ui
