#pragma once

// The screens of the desktop and the part of each that windows may use.
//
//   for (const Screen& screen : screens.screens()) place(panel, screen.usable);
//
// Their changes arrive as ScreensChanged among the window events (windows.hpp): one back end
// watches both.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/geometry.hpp"

namespace platform::desktop {

struct Screen {
  // Stays the same for the same monitor while the display runs, across rearrangements and other
  // monitors coming and going.
  std::uint32_t id = 0;
  // The monitor's name ("HDMI-1"), for logs.
  std::string name;
  Rect frame;
  // The frame less the panels and docks that windows keep clear of.
  Rect usable;
  bool primary = false;

  bool operator==(const Screen&) const = default;
};

class Screens {
 public:
  virtual ~Screens() = default;
  // The primary screen first, then the others in the display's order. Never empty while the
  // display runs: a display without monitor information is one screen.
  virtual std::vector<Screen> screens() = 0;
};

}  // namespace platform::desktop
