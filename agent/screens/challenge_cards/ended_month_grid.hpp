#pragma once

// The ended month card's grid: `lead` empty cells, then the month's days, in rows of seven.
// The lead is held to 0…6, a week's worth, so a bad value can neither underflow the cell
// count nor build a wall of empty cells.
//
//   const auto grid = endedMonthGrid(lead, days.size());
//   for (std::size_t r = 0; r < grid.rows; ++r) …  grid.day(7 * r + c)

#include <cstddef>
#include <optional>

namespace MarvaneChallengeCards {

struct EndedMonthGrid {
  std::size_t lead = 0;
  std::size_t days = 0;
  std::size_t rows = 0;
  // The day shown in a cell, by index into the days; none for a lead cell or one past them.
  std::optional<std::size_t> day(std::size_t cell) const;
};

EndedMonthGrid endedMonthGrid(long long lead, std::size_t days);

}  // namespace MarvaneChallengeCards
