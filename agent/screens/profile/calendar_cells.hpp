#pragma once

// A year of days on one canvas: a column per week, a row per weekday, each day a small square
// in its level's colour, today outlined; a tap reports the (week, weekday) under it. Weeks run
// from the start edge, right to left in a right-to-left layout.
//
//   MVCalendarCells{.columns = weeks, .cell = 13,
//                   .onDay = [](int week, int weekday) { show(week, weekday); }}
//
// Only rows 0 ... 6 are drawn or tapped, whatever a week holds, so nothing lands outside the
// canvas.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVCalendarCell {
  int level = 0;  // 1 ... 4 have their colours; anything else is an empty day
  bool today = false;
  friend bool operator==(const MVCalendarCell&, const MVCalendarCell&) = default;

  static ui::Color levelColor(int level);
};

using MVCalendarWeek = std::vector<std::optional<MVCalendarCell>>;

struct MVCalendarCells {
  std::vector<MVCalendarWeek> columns{};
  double cell = 13;
  std::function<void(int column, int row)> onDay{};

  static constexpr int kRows = 7;
  static constexpr double kGap = 3;

  // Where the day of `column` and `row` is drawn in a canvas of `count` weeks.
  static ui::Rect dayRect(int column, int row, double cell, std::size_t count,
                          ui::LayoutDirection direction);
  // The day a tap at `point` lands on: a present cell of a drawn row, or nothing.
  static std::optional<std::pair<int, int>> dayAt(ui::Point point,
                                                  const std::vector<MVCalendarWeek>& columns,
                                                  double cell, ui::LayoutDirection direction);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
