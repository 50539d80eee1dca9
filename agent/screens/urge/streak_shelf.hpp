#pragma once

// The slip flow's card of past streaks: up to four of them on a shelf, each the mascot's flame
// at the stage it reached over a caption of its length, a new one taller and marked; the
// caller's picture stands in the lower right corner. Read as the one sentence the caller gives.
//
//   MVStreakShelf{.title = "Your streaks", .streaks = {{23, false}, {4, true}},
//                 .newLabel = "NEW", .dayLabel = [](int d) { return std::to_string(d) + "d"; },
//                 .description = "Your streaks: 23 days, and 4 days now.", .avatar = mascot}
//
// Columns are told apart by their place, so two streaks of one length stand side by side.

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVShelfStreak {
  int days = 0;
  bool fresh = false;  // marked new: a larger flame under the new label
  friend bool operator==(const MVShelfStreak&, const MVShelfStreak&) = default;
};

struct MVStreakShelf {
  static constexpr std::size_t kShown = 4;

  std::string title{};
  std::vector<MVShelfStreak> streaks{};  // the first four are shown
  std::string newLabel{};
  std::function<std::string(int)> dayLabel{};  // called for each shown streak
  std::string description{};                   // all that is read aloud
  ui::View avatar = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
