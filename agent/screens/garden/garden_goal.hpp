#pragma once

// A shared goal on a raised card: an eyebrow, the goal as a heading, a sun-gold bar (always at
// least 2 % filled) and the caller's words under it, left and, when given, right.
//
//   MVGardenGoal{.eyebrow = "Together", .title = "A million clean days", .progress = 0.62,
//                .left = "620,000 so far", .right = "380,000 to go"}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenGoal {
  std::string eyebrow;
  std::string title;
  double progress = 0;
  std::string left;
  std::optional<std::string> right{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
