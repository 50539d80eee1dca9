#pragma once

// A small square button with a leafy plant in its clay pot. While it is in the window in
// front, and motion is not reduced, the plant waves once every six seconds: it tips one way,
// swings back past the middle a few times and comes to rest, while the pot stays still. A press
// shrinks it a little with a selection tick. Read as `description`.
//
//   MVGardenButton{.description = "Open the garden", .action = [&] { openGarden(); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenButton {
  std::string description;
  std::function<void()> action{};

  // The plant's angle in degrees (clockwise) `ms` into a wave: through −13, 10, −6 and 3 back to
  // 0 at 1740, each swing eased along a half cosine; 0 outside the wave.
  static double waveAngle(double ms);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
