#pragma once

// The garden hero while its numbers are not there yet: the eyebrow, a breathing bar where the
// total will stand and the line, on the hero's card with its mascot. Read as `line`.
//
//   MVGardenHeroWaiting{.eyebrow = "Your garden", .line = "Counting your days",
//                       .breath = phase, .ember = EmberStill{...}}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenHeroWaiting {
  std::string eyebrow;
  std::string line;
  double breath = 0;  // 0…1, moved by the caller
  ui::View ember;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
