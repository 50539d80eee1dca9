#pragma once

// A raised, key-like button that shows the current value of a setting (a symbol, the
// value's text, a small down chevron) and opens the caller's picker in a popover below it.
// It neither knows the choices nor keeps the choice; its popover stays open until the
// button is clicked again or the system dismisses it.
//
//   ui::View(MVWideValueButton{.systemImage = "clock", .text = "30 minutes",
//                              .label = "Time limit", .picker = limitPicker})

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideValueButton {
  std::string systemImage;
  std::string text;
  std::string label;  // the spoken name, said instead of the text
  bool fill = false;  // the text takes the width given, the chevron at the trailing edge
  ui::View picker{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
