#pragma once

// The garden page's hero: a green card with an eyebrow, the big total and its unit (side by
// side when they fit, else one over the other), a line of explanation and the caller's mascot
// standing in the bottom-trailing corner over hills. Read as `description`.
//
//   MVGardenHero{.eyebrow = "Your garden", .total = "34", .unit = "days grown",
//                .line = "Your longest stretch yet", .description = "34 days grown",
//                .ember = EmberStill{...}}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenHero {
  std::string eyebrow;
  std::string total;  // one line, shrinking to 0.6 before it is cut
  std::string unit;
  std::string line;
  std::string description;
  ui::View ember;  // the mascot, built once by the caller

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
