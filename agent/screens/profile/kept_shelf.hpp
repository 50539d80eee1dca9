#pragma once

// The shelf of streaks the user has kept: up to five flames standing on a board, each with its
// day count (a crown on the best) and unit under it, and a caption. The caller's closures word
// the units and the spoken labels for a count. With `onOpen` the whole shelf is one button.
//
//   MVKeptShelf{.streaks = {{3, false}, {41, true}}, .caption = "Streaks you kept",
//               .unit = [](long long n) { return n == 1 ? "day" : "days"; },
//               .flameLabel = [](long long n) { return std::to_string(n) + " days"; }}

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVKeptStreak {
  long long days = 0;
  bool best = false;
  friend bool operator==(const MVKeptStreak&, const MVKeptStreak&) = default;
};

struct MVKeptShelf {
  std::vector<MVKeptStreak> streaks{};  // the first five are shown
  std::string caption{};
  std::function<std::string(long long)> unit{};
  std::function<std::string(long long)> flameLabel{};
  std::function<void()> onOpen{};

  static constexpr std::size_t kSlots = 5;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
