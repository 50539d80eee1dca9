#pragma once

// The steps inside one lesson as small dots joined by links: filled when done, a ring on the
// step being taken, grey ahead; the last one a diamond when it is the closing check. Exactly
// 16 points high, and read as its description alone.
//
//   MVPartDots{.steps = 4, .done = 2, .current = 2, .checkLast = true,
//              .description = "Step 3 of 4"}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVPartDots {
  int steps = 0;
  int done = 0;
  std::optional<int> current{};
  bool checkLast = false;
  std::string description{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
