#pragma once

// The kit's pressable styles: the raised "lip" button whose face slides down over a
// darker band when pressed, a bare press style for icon buttons, a label that turns into
// a spinner while work runs, a dimming modifier, and a black-or-white full-width button.
//
//   ui::Button(ui::Text("Continue"), next).buttonStyle(MVButtonStyle::primary())
//   ui::Button(MVBusyLabel(saving, ui::Text("Save")), save)
//       .buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::medium, false))
//   ui::Button(ui::Symbol("xmark"), close).buttonStyle(MVIconButtonStyle{})
//
// Styles read the enabled state from the environment: a disabled button shows the
// disabled face and label, no lip, never moves and never ticks.

#include "agent/kit/design/tokens/button_colors.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVButtonStyle {
  enum class Size { large, medium, small };
  struct Metrics {
    double minHeight;
    double fontSize;
    double padding;  // leading and trailing
    double radius;
  };
  static Metrics metrics(Size size);

  MVButtonVariant variant = MVButtonVariant::primary;
  Size size = Size::large;
  bool fillWidth = true;

  // Large, full-width buttons of the three common variants.
  static MVButtonStyle primary() { return {MVButtonVariant::primary, Size::large, true}; }
  static MVButtonStyle secondary() { return {MVButtonVariant::secondary, Size::large, true}; }
  static MVButtonStyle ghost() { return {MVButtonVariant::ghost, Size::large, true}; }

  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

// The style of a variant at a size; `fillWidth` stretches it to the width offered.
inline MVButtonStyle mv(MVButtonVariant variant, MVButtonStyle::Size size, bool fillWidth) {
  return {variant, size, fillWidth};
}

// The colours a disabled kit button shows whatever its variant: the fill face and the
// disabled label, flat and without a border.
MVButtonColors disabledButtonColors();

// The label alone, at 60 % while pressed; a selection tick when a press begins.
struct MVIconButtonStyle {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

// A button label that keeps its size but gives way to a spinner in the label's colour
// while `busy`.
ui::View MVBusyLabel(bool busy, ui::View label);

// At 40 % and deaf to clicks while `dimmed`.
ui::View mvDimmed(ui::View view, bool dimmed);

// A full-width, 54-point button: white on black in the light scheme, black on white in
// the dark one.
struct MVAppleButtonStyle {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
