#pragma once

// A pressable row naming what the user saves coins for, with a bar of how far the saving has
// come and the amounts as the caller writes them.
//
//   MVGoalRow{.title = "Sun hat", .progress = 0.4, .amounts = "48 / 120",
//             .description = "Saving for the sun hat, 48 of 120 coins",
//             .action = [&] { openShop(); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGoalRow {
  std::string title;    // one line, cut when long
  double progress = 0;  // the share saved, drawn within 0…1
  std::string amounts;  // never cut: the bar narrows instead
  std::string description;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
