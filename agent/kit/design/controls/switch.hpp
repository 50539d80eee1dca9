#pragma once

// The kit's own on/off switch: a 52 × 32 capsule track, leaf when on and the fill colour
// when off, with a white 28-point thumb at the trailing or leading end.
//
//   ui::Toggle(ui::Text("Block adult sites"), blocking).toggleStyle(MVToggleStyle{})
//   MVSwitch("Daily reminder", reminder)     // the switch alone; the label is only spoken
//
// Both slide with the snappy spring and tick when the value changes, also from outside,
// and present themselves to assistive technologies as a standard switch.

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The track and thumb for a value.
ui::View switchDrawing(bool on);

// A toggle laid out as a row: its label, at least 12 points, the switch. The whole row
// flips the value.
struct MVToggleStyle {
  ui::View operator()(const ui::ToggleConfiguration& configuration) const;
};

ui::View MVSwitch(std::string label, ui::Binding<bool> isOn);

}  // namespace MarvaneDesign
