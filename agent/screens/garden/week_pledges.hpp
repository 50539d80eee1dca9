#pragma once

// The week's pledges: a card with a title, the caller's tally and a strip of days, each
// pledged (a coin), missed (a dashed ring with a cross) or ahead (a plain disc), today's
// letter in bold. The days share the strip's width equally.
//
//   MVWeekPledges{.title = "This week", .count = "4 of 7",
//                 .days = {{1, "M", MVWeekPledges::Mark::pledged}, ..., {5, "F", ahead, true}}}

#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVWeekPledges {
  enum class Mark { pledged, missed, ahead };
  struct Day {
    int id = 0;  // unique within the strip
    std::string letter;
    Mark mark = Mark::ahead;
    bool today = false;
  };

  std::string title;
  std::string count;
  std::vector<Day> days;  // in this order

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
