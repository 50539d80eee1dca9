/*
 * Stacks a face over its background in a box whose size and corners come from the family, then
 * sets the text colour and the colour scheme to match. The three static functions hold the
 * family's rules and need no instance.
 */
#include "agent/screens/widgets/widget_frame.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/widget_colors.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using Family = MVWidgetFrame::Size;

ui::Size MVWidgetFrame::size(Family family) {
  switch (family) {
    case Family::small:
      return {170, 170};
    case Family::medium:
      return {364, 170};
    case Family::large:
      return {364, 382};
    case Family::rectangular:
      return {172, 76};
    case Family::circular:
      break;
  }
  // The circular family's size, placed after the switch so that the function returns on every
  // path.
  return {76, 76};
}

double MVWidgetFrame::cornerRadius(Family family) {
  switch (family) {
    case Family::rectangular:
      return 12;
    case Family::circular:
      // Half of the 76-point side, which makes the clip a full circle.
      return 38;
    default:
      return 22;
  }
}

bool MVWidgetFrame::onLockScreen(Family family) {
  return family == Family::rectangular || family == Family::circular;
}

ui::View MVWidgetFrame::body(ui::Context&) const {
  const ui::Size box = size(family);
  const bool lock = onLockScreen(family);
  // The face's default ink and the colour scheme set below hang on the same `lock` flag: white
  // goes with dark, the text colour with light. Changing one alone could leave the text
  // unreadable.
  return ui::ZStack({background.value_or(ui::View(MVWidgetColor::frameSlate)),
                     face.foregroundStyle(lock ? ui::Color::white() : MVColor::text)})
      .frame(box.width, box.height)
      .clipShape(ui::RoundedRectangle(cornerRadius(family)))
      .environment(&ui::EnvironmentValues::colorScheme,
                   lock ? ui::ColorScheme::dark : ui::ColorScheme::light);
}

}  // namespace MarvaneWidgets
