/*
 * Draws the switch and wires it to a binding in two forms, a full row for toggles and the bare
 * control. Both read the value once to draw it, put the drawing in a button that flips the
 * binding, and pass through one shared function for motion, tick and spoken form. That last step
 * replaces the button with a standard toggle on the same binding for assistive technologies.
 */
#include "agent/kit/design/controls/switch.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

// The same motion, tick and spoken form for both controls.
ui::View switchBehaviour(ui::View control, bool on, ui::View spoken) {
  return control.animation(MVMotion::snappy, on)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, on))
      .accessibilityRepresentation(std::move(spoken));
}

// The plain press style: the label as it is.
ui::View plainButton(const ui::ButtonConfiguration& c) { return c.label; }

}  // namespace

ui::View switchDrawing(bool on) {
  // The 28-point thumb with 2 points of padding around it fills the track's height of 32, so it
  // travels 52 - 32 = 20 points between the ends.
  ui::View thumb = ui::fill(ui::Circle(), ui::Color::white())
                       .frame(28, 28)
                       .accessibilityIdentifier("thumb")
                       .padding(2)
                       .shadow(ui::Color::black().opacity(0.18), 1.5, 0, 1);
  return ui::fill(ui::Capsule(), on ? MVColor::leaf : MVColor::fill)
      .accessibilityIdentifier("track")
      .overlay(thumb, on ? ui::Alignment::trailing() : ui::Alignment::leading())
      .frame(52, 32);
}

ui::View MVToggleStyle::operator()(const ui::ToggleConfiguration& c) const {
  const bool on = c.isOn.get();
  ui::Binding<bool> isOn = c.isOn;
  // The press reads the binding afresh and does not use the value drawn, so it flips whatever is
  // current at that moment.
  ui::View row = ui::Button(ui::HStack({c.label, ui::Spacer(12), switchDrawing(on)}), [isOn] {
                   isOn.set(!isOn.get());
                 }).buttonStyle(plainButton);
  return switchBehaviour(row, on, ui::Toggle(c.label, isOn));
}

// The label goes only into the spoken toggle, so nothing of it is drawn.
ui::View MVSwitch(std::string label, ui::Binding<bool> isOn) {
  const bool on = isOn.get();
  ui::View control =
      ui::Button(switchDrawing(on), [isOn] { isOn.set(!isOn.get()); }).buttonStyle(plainButton);
  return switchBehaviour(control, on, ui::Toggle(std::move(label), isOn));
}

}  // namespace MarvaneDesign
