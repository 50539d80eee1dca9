/*
 * Turns the button's pressed flag into a scale on its label, with one motion for going down and
 * another for coming back, both keyed on that flag.
 */
#include "agent/screens/challenge_cards/sink_press.hpp"

#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kSinkPressScale = 0.985;
}  // namespace

ui::View MVSinkPress::operator()(const ui::ButtonConfiguration& configuration) const {
  const bool pressed = configuration.isPressed;
  const double s = pressed ? kSinkPressScale : 1;
  return configuration.label.scaleEffect(s, s).animation(
      pressed ? MVMotion::pressIn : MVMotion::pressOut, pressed);
}

}  // namespace MarvaneChallengeCards
