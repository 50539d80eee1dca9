/*
 * Draws a raised face over a lip and turns a button's pressed state into the face sinking. The
 * button style hands its label, the pressed flag and a copy of itself to a private view, which
 * puts the lip shape behind the label and moves both by the same depth.
 */
#include "agent/kit/design/controls/lip_press.hpp"

#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

ui::View LipShape::body(ui::Context&) const {
  const double down = pressed ? depth : 0;
  // Later layers cover earlier ones, so the lip must come first; it keeps its offset while the
  // face moves onto it.
  std::vector<ui::View> layers{
      ui::fill(shape, lip).offset(0, depth).accessibilityIdentifier("lip"),
      ui::fill(shape, face).offset(0, down).accessibilityIdentifier("face")};
  if (border)
    layers.push_back(ui::strokeBorder(shape, *border, borderWidth)
                         .offset(0, down)
                         .accessibilityIdentifier("border"));
  return ui::ZStack(std::move(layers));
}

namespace {

struct LipPressBody {
  ui::View label;
  bool pressed;
  LipPress style;

  ui::View body(ui::Context&) const {
    // The label is offset before the background is added, so the lip stays where it is.
    ui::View v = label.offset(0, pressed ? style.depth : 0)
                     .background(ui::View(
                         LipShape{.shape = style.shape.value_or(ui::RoundedRectangle(style.radius)),
                                  .face = style.face,
                                  .lip = style.lip,
                                  .border = style.border,
                                  .borderWidth = style.borderWidth,
                                  .depth = style.depth,
                                  .pressed = pressed}));
    // The condition passes only the change to pressed, so a release gives no tick.
    if (style.ticks)
      v = v.modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                         [](const bool&, const bool& now) { return now; }));
    return v.animation(pressed ? MVMotion::press : MVMotion::release, pressed);
  }
};

}  // namespace

ui::View LipPress::operator()(const ui::ButtonConfiguration& configuration) const {
  return LipPressBody{configuration.label, configuration.isPressed, *this};
}

}  // namespace MarvaneDesign
