#pragma once

// Sampling animations and keyframes at a time. Pure functions of the elapsed seconds:
// the frame clock that drives them belongs to the host.
//
//   double p = ui::animationProgress(ui::Animation::spring(0.5, 0.6), 0.12);  // may pass 1
//   ui::KeyframeTrack bounce{0, {{.value = -12, .duration = 0.15, .kind =
//   ui::Keyframe::Kind::cubic},
//                                {.value = 0, .duration = 0.4, .kind =
//                                ui::Keyframe::Kind::spring}}};
//   double y = bounce.valueAt(0.2);

#include <optional>
#include <vector>

#include "agent/ui/view.hpp"

namespace ui {

// How far an animation has gone `elapsed` seconds after it began: 0 until its delay has
// passed, then along its curve to 1. Springs overshoot 1 and settle on it.
double animationProgress(const Animation& animation, double elapsed);

// The seconds after which the animation stays at 1 (for springs, within a thousandth),
// delay and repeats included; infinite for one that repeats for ever.
double animationDuration(const Animation& animation);

// When the animation has logically ended, and its completions run: a curve at its end, a
// spring once it stays within a hundredth of rest (the eye no longer follows it), delay
// and repeats included; infinite for one that repeats for ever.
double animationLogicalDuration(const Animation& animation);

// A spring's displacement towards 1 from rest at 0, in closed form.
double springValue(double response, double dampingFraction, double t);

// The cubic Bézier timing curve from (0,0) to (1,1) with control points (x1,y1) and
// (x2,y2), at time x: the curve's parameter for x, then its y there. Control x values
// are kept within [0, 1], so that each time has one value.
double bezierTiming(double x1, double y1, double x2, double y2, double x);

struct Keyframe {
  enum class Kind { linear, cubic, spring, move };
  double value = 0;
  double duration = 0;  // from the keyframe before it
  Kind kind = Kind::linear;
  double dampingFraction = 0.7;  // springs
  // A spring's own response (the period of its swing), when it is not the duration: the
  // segment follows that spring from its start and is on the value at its end whether or
  // not the spring has come to rest by then.
  std::optional<double> response{};
  // cubic: the segment's timing curve, the cubic Bézier through these control points
  // (ease in and out unless given).
  Point control1{0.42, 0}, control2{0.58, 1};
};

// A value through a list of keyframes from `initial`: each keyframe reaches its value
// after its duration, by a straight line, a curve of its own timing, a spring or a jump
// at its end.
struct KeyframeTrack {
  double initial = 0;
  std::vector<Keyframe> keyframes;
  double valueAt(double t) const;
  double duration() const;
};

}  // namespace ui
