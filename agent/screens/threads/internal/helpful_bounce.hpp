#pragma once

// The bounce a thread glyph gives when the reader's helpful mark changes: up to 1.25 on a
// curve over 0.14 s, then back on a 0.5-second spring without bounce over 0.28. The feed's
// capsule and the post's action buttons bounce alike.

#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads::internal {

inline const ui::KeyframeTrack& helpfulBounce() {
  static const ui::KeyframeTrack track{1,
                                       {{.value = MarvaneDesign::MVThreadMetrics::helpfulBounce,
                                         .duration = 0.14,
                                         .kind = ui::Keyframe::Kind::cubic},
                                        {.value = 1,
                                         .duration = 0.28,
                                         .kind = ui::Keyframe::Kind::spring,
                                         .dampingFraction = 1,
                                         .response = 0.5}}};
  return track;
}

// Whether the bounce runs: it stays still under reduce motion.
enum class BounceMotion : bool { moves, still };
inline BounceMotion bounceMotion(const ui::EnvironmentValues& env) {
  return env.reduceMotion ? BounceMotion::still : BounceMotion::moves;
}

// `glyph` bouncing each time `on` changes.
inline ui::View bouncingOnChange(ui::View glyph, bool on, BounceMotion motion) {
  if (motion == BounceMotion::still) return glyph;
  return ui::KeyframeAnimator(on, helpfulBounce(),
                              [glyph](double scale) { return glyph.scaleEffect(scale, scale); });
}

}  // namespace MarvaneThreads::internal
