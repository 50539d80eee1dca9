/*
 * Scales a button's label while it is pressed, animated by one shared curve that is built on first
 * use and then reused.
 */
#include "agent/kit/chat/sink_style.hpp"

namespace MarvaneDesign {

const ui::Animation& MVSinkStyle::animation() {
  static const ui::Animation sink = ui::Animation::timingCurve(0.2, 0, 0, 1, 0.12);
  return sink;
}

ui::View MVSinkStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  const double s = configuration.isPressed ? scale : 1;
  return configuration.label.scaleEffect(s, s).animation(animation(), configuration.isPressed);
}

}  // namespace MarvaneDesign
