#pragma once

// The slip tracker's month card: a titled grid of seven columns in which slip days are brown
// discs, today wears a ring and a slip day can be tapped to pick it. The caller computes every
// date: the month's title, the weekday names, the blanks before the first day and the cells.
//
//   MVSlipCalendar{.title = "March 2026", .weekdays = {"M", "T", "W", "T", "F", "S", "S"},
//                  .lead = 6, .days = cells, .back = true, .forward = false,
//                  .backLabel = "Previous month", .forwardLabel = "Next month",
//                  .slipLabel = "Slip", .todayLabel = "Today", .picked = pickedDay,
//                  .onPick = [&](int id) { pick(id); }, .onBack = back, .onForward = ahead}
//
// Cells are told apart by their place in the grid, so two cells given one id by mistake keep
// apart; the halo and the pick still follow the id.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVSlipCalendar {
  struct Day {
    int id = 0;  // what onPick reports
    std::string number{};
    bool slip = false;
    bool today = false;
    bool dimmed = false;
    friend bool operator==(const Day&, const Day&) = default;
  };

  static constexpr int kColumns = 7;

  std::string title{};
  std::vector<std::string> weekdays{};
  int lead = 0;  // blanks before the first day, brought into 0…6
  std::vector<Day> days{};
  bool back = true;
  bool forward = true;
  std::string backLabel{};
  std::string forwardLabel{};
  std::string slipLabel{};
  std::string todayLabel{};
  std::optional<int> picked{};
  std::function<void(int)> onPick{};  // absent: no day can be tapped
  std::function<void()> onBack{};
  std::function<void()> onForward{};

  // How many blanks are drawn before the first day.
  static int blanks(int lead);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
