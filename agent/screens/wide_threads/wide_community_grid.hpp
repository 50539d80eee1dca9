#pragma once

// The desktop forum's communities on one card, in one column or two: each item's row in its own
// cell, hairlines between the rows (only over the columns a row fills) and, in two columns, a
// hairline between them. The rows are the caller's, built already; the grid adds no action.
//
//   MVWideCommunityGrid{.items = {{"sleep", sleepRow}, {"calm", calmRow}}, .columns = 2}
//   MVWideCommunityGrid::chunked(5, 2)   // {{0, 2}, {2, 4}, {4, 5}}

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

namespace MVWideCommunityGridMetrics {
inline constexpr double dividerGap = 48;
inline constexpr double dividerInset = 24;
}  // namespace MVWideCommunityGridMetrics

struct MVWideCommunityGrid {
  struct Item {
    std::string id;
    ui::View row;
  };

  std::vector<Item> items{};
  int columns = 1;  // 2 or more draw two; fewer than 2 draw one

  // The columns drawn for a count asked for: 1 or 2.
  static int columnsFor(int asked);
  // The rows of `count` items in `columns` columns, each as the range [first, end) of item
  // places.
  static std::vector<std::pair<std::size_t, std::size_t>> chunked(std::size_t count, int columns);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
