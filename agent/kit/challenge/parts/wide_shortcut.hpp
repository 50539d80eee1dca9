#pragma once

// A keyboard shortcut that holds only in the desktop layout: on the phone layout the control
// answers none.
//
//   ui::Button("Send", send).modifier(mvWideShortcut({.key = "Return", .command = true}))

#include "agent/ui/keyboard.hpp"
#include "agent/ui/keys.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

ui::ViewModifier mvWideShortcut(ui::KeyPress shortcut);

}  // namespace MarvaneDesign
