/*
 * Works out where a glide or a coasting flick has got to from its start values and the time alone,
 * so times may be asked in any order.
 */
#include "agent/ui/scroll_motion.hpp"

#include <algorithm>
#include <cmath>

#include "agent/ui/motion.hpp"

namespace ui {

double ScrollGlide::offsetAt(double now) const {
  if (doneAt(now)) return to;
  const double p = animationProgress(curve, std::max(0.0, now - start));
  return from + (to - from) * p;
}

bool ScrollGlide::doneAt(double now) const {
  const double length = animationDuration(curve);
  // A curve without a positive length is over at once.
  return !(length > 0) || now - start >= length;
}

double ScrollMomentum::distanceAt(double now) const {
  if (!(deceleration > 0)) return 0;
  const double stop = std::abs(velocity) / deceleration;
  const double t = std::clamp(now - start, 0.0, stop);
  // At 1000 points/s slowing by 2000, t stops at 0.5 and the distance is 500 - 250 = 250.
  const double travelled = std::abs(velocity) * t - deceleration * t * t / 2;
  return std::copysign(travelled, velocity);
}

bool ScrollMomentum::doneAt(double now) const {
  return !(deceleration > 0) || now - start >= std::abs(velocity) / deceleration;
}

}  // namespace ui
