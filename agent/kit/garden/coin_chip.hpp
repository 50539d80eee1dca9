#pragma once

// The pressable capsule with the user's coin balance, and a ring of progress toward a saving
// goal when there is one. It takes its words from its caller and ticks on every tap.
//
//   MVCoinChip{.balance = "1,240", .description = "1,240 coins, open the shop",
//              .goal = 0.4, .action = [&] { openShop(); }}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVCoinChip {
  std::string balance;           // as the caller formats it; never cut
  std::string description;       // the chip's spoken label
  std::optional<double> goal{};  // the share of the goal saved, drawn within 0…1; none: no ring
  std::function<void()> action{};

  // The ring's share: the goal within 0…1, and 0 for one that is no number.
  static double ringShare(double goal);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
