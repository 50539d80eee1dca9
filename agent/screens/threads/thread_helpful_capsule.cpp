#include "agent/screens/threads/thread_helpful_capsule.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/threads/internal/helpful_bounce.hpp"
#include "agent/screens/threads/thread_capsule.hpp"
#include "agent/ui/accessibility.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

double MVThreadHelpfulCapsule::bounceScale(double t) {
  return internal::helpfulBounce().valueAt(t);
}

ui::View MVThreadHelpfulCapsule::body(ui::Context& ctx) const {
  const bool on = helpful.on;
  const auto motion = internal::bounceMotion(ctx.environment());
  const auto bounce = [on, motion](ui::View glyph) {
    return internal::bouncingOnChange(std::move(glyph), on, motion);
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
