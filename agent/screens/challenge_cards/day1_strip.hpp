#pragma once

// A row of day cells to pick one from: a small word over a large number each, the chosen one
// lit. A tap on another cell ticks and reports its index; a tap on the chosen one reports it
// again without a tick.
//
//   MVDay1Strip{.days = {{"Mon", "3", "Monday 3 March"}, ...}, .selected = 0, .onPick = pick}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVDay1Strip {
  struct Day {
    std::string top;
    std::string number;
    std::string label;  // what the cell is read as; never drawn
  };
  std::vector<Day> days{};
  std::optional<int> selected{};
  std::function<void(int)> onPick{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
