#pragma once

// The selection tick the inbox's presses give when a press begins, never when it ends.

#include "agent/ui/lifecycle.hpp"

namespace MarvaneInbox::internal {

inline ui::ViewModifier tickOnPress(bool pressed) {
  return ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                             [](const bool&, const bool& now) { return now; });
}

}  // namespace MarvaneInbox::internal
