/*
 * Passes the button's configuration on to the kit's LipPress with this style's shape, colours and
 * depth, and with ticks on.
 */
#include "agent/screens/trail/lip_press_shape.hpp"

#include "agent/kit/design/controls/lip_press.hpp"

namespace MarvaneTrail {

ui::View LipPressShape::operator()(const ui::ButtonConfiguration& configuration) const {
  return MarvaneDesign::LipPress{
      .face = face, .lip = lip, .depth = depth, .ticks = true, .shape = shape}(configuration);
}

}  // namespace MarvaneTrail
