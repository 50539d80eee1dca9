#pragma once

// The quiet button of a desktop thread sheet (its cancel): words on the surface in a rounded
// face with a hairline edge and a two-point ledge under it, which the face sinks onto while held;
// the edge turns brand under the pointer; halved and deaf while disabled.
//
//   ui::Button(cancelWords, cancel).buttonStyle(MVWideThreadQuietButtonStyle{})

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadQuietButtonStyle {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneWideThreads
