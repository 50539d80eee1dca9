/*
 * Dims a button's label while it is pressed.
 */
#include "agent/screens/learn/list_press.hpp"

#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneLearn {

ui::View MVListPress::operator()(const ui::ButtonConfiguration& configuration) const {
  const bool pressed = configuration.isPressed;
  // The new state picks the curve: pressIn on the way down, pressOut on release.
  return configuration.label.opacity(pressed ? 0.6 : 1)
      .animation(pressed ? MarvaneDesign::MVMotion::pressIn : MarvaneDesign::MVMotion::pressOut,
                 pressed);
}

}  // namespace MarvaneLearn
