#pragma once

// The profile page's year of activity: a card with a heading (a picker button when it can
// pick), a grid of weeks with month names above and weekday names beside it, scrolled so the
// focused week sits at the trailing edge, and a legend from `less` to `more` with today's ring.
// On a wide page the squares grow to fill the width, from 13 to 17 points.
//
//   MVYearCalendar{.title = "2026", .canPick = true, .columns = weeks, .months = months,
//                  .weekdays = {"Mon", "Tue", ...}, .less = "Less", .more = "More",
//                  .todayLabel = "Today", .description = "212 active days",
//                  .pickLabel = "Choose a year", .onPick = pick, .onDay = open}
//
// A month whose column is before the first week or in the last two gets no label.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/profile/calendar_cells.hpp"

namespace MarvaneProfile {

struct MVCalendarMonth {
  int column = 0;
  std::string name{};
  friend bool operator==(const MVCalendarMonth&, const MVCalendarMonth&) = default;
};

struct MVYearCalendar {
  std::string title{};
  bool canPick = false;
  std::vector<MVCalendarWeek> columns{};
  std::vector<MVCalendarMonth> months{};
  std::vector<std::string> weekdays{};
  std::optional<int> focus{};  // none: the last week
  std::string less{};
  std::string more{};
  std::string todayLabel{};
  std::string description{};
  std::string pickLabel{};
  std::function<void()> onPick{};
  std::function<void(int column, int row)> onDay{};

  // The week scrolled into view.
  int focusedColumn() const;
  // The months that get a label, in their order.
  std::vector<MVCalendarMonth> labelledMonths() const;
  // The wide page's square for a grid row `width` wide: floor((width − 22) / weeks) − 3,
  // held to 13 ... 17; 13 without weeks or a width to measure.
  static double fitCell(double width, std::size_t weeks);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
