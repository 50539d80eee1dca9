/*
 * Dims a button's label while it is held; the single pressed flag picks the opacity and curve and
 * is the value the animation follows.
 */
#include "agent/screens/community/top_press.hpp"

#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneCommunity {

ui::View MVTopPress::operator()(const ui::ButtonConfiguration& configuration) const {
  const bool pressed = configuration.isPressed;
  return configuration.label.opacity(pressed ? 0.55 : 1)
      .animation(pressed ? MarvaneDesign::MVMotion::pressIn : MarvaneDesign::MVMotion::pressOut,
                 pressed);
}

}  // namespace MarvaneCommunity
