#include "agent/screens/threads/thread_helpful_capsule.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/screens/threads/thread_capsule.hpp"
#include "agent/ui/accessibility.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

// Up to 1.25 on a curve over 0.14 s, then back on a 0.5-second spring without bounce over 0.28.
const ui::KeyframeTrack& helpfulBounce() {
  static const ui::KeyframeTrack track{1,
                                       {{.value = MVThreadMetrics::helpfulBounce,
                                         .duration = 0.14,
                                         .kind = ui::Keyframe::Kind::cubic},
                                        {.value = 1,
                                         .duration = 0.28,
                                         .kind = ui::Keyframe::Kind::spring,
                                         .dampingFraction = 1,
                                         .response = 0.5}}};
  return track;
}

}  // namespace

double MVThreadHelpfulCapsule::bounceScale(double t) { return helpfulBounce().valueAt(t); }

ui::View MVThreadHelpfulCapsule::body(ui::Context& ctx) const {
  const bool on = helpful.on;
  const bool still = ctx.environment().reduceMotion;
  const auto bounce = [on, still](ui::View glyph) {
    if (still) return glyph;
    return ui::KeyframeAnimator(on, helpfulBounce(),
                                [glyph](double scale) { return glyph.scaleEffect(scale, scale); });
  };
  auto button =
      ui::Button(MVThreadCapsule{.icon = on ? MVThreadIcon::helpfulOn : MVThreadIcon::helpful,
                                 .text = helpful.count ? helpful.count : helpful.title,
                                 .on = on,
                                 .glyph = bounce},
                 helpful.action)
          .buttonStyle(MVIconButtonStyle{})
          .disabled(helpful.busy)
          .animation(MVMotion::snapSpring, on)
          .accessibilityLabel(helpful.title)
          .accessibilityValue(helpful.count.value_or(""));
  // The trait is always applied (none when not chosen): a modifier that comes and goes would
  // change the view's structure, and the state of what is inside (a bounce, a mark's
  // animation) would start afresh.
  button = button.accessibilityAddTraits(on ? ui::AccessibilityTrait::selected
                                            : ui::AccessibilityTrait::none);
  return button;
}

}  // namespace MarvaneThreads
