/*
 * With reduced motion the banner only fades, over 0.2 s; otherwise it slides from the top edge
 * while fading, on the settle curve that the spring-back shares.
 */
#include "agent/kit/sheets/in_app_banner_host.hpp"

#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneDesign::banner_host {

ui::Animation overlayAnimation(bool reduceMotion) {
  return reduceMotion ? ui::Animation::easeInOut(0.2) : MVMotion::settle;
}

ui::Animation springBack() { return MVMotion::settle; }

ui::Transition transition(bool reduceMotion) {
  if (reduceMotion) return ui::Transition::opacity();
  return ui::Transition::move(ui::Edge::top).combined(ui::Transition::opacity());
}

}  // namespace MarvaneDesign::banner_host
