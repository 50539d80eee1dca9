#pragma once

// What the companion shows for one stop of the trail: its art in a round token, an eyebrow, a
// title and a line; a progress bar with what is left and of what; the rewards the stop holds,
// each with a coin; one wide button to keep going. Presenting and closing it is the caller's.
//
//   MVStopSheet{.eyebrow = "Next stop", .title = "Day 14", .line = "Two weeks clean.",
//               .progress = 0.42, .toGo = "5 days to go", .of = "of 14",
//               .rewards = {{"Bronze badge", "For two weeks"}}, .keepGoing = "Keep going",
//               .onKeepGoing = close, .art = MVChest{.size = 64}}
//
// Rewards are told apart by their place in the list, so two rewards with the same words (or
// words that join alike, as "ab" + "c" and "a" + "bc") each keep their own row.

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVStopReward {
  std::string title;
  std::string line;
  friend bool operator==(const MVStopReward&, const MVStopReward&) = default;
};

struct MVStopSheet {
  std::string eyebrow;  // shown in capitals
  std::string title;
  std::string line;
  double progress = 0;  // brought into 0…1; a value that is no number is 0
  std::string toGo;
  std::string of;
  std::vector<MVStopReward> rewards{};
  std::string keepGoing;
  std::function<void()> onKeepGoing;
  ui::View art{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
