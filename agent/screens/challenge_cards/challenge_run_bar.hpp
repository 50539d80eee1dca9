#pragma once

// A challenge's days as a bar on its card: one rounded segment a day up to a month, a
// continuous strip with week or month markers beyond; clean runs in the challenge's colour,
// slips in bronze, the quiet stretch up to today, and a caret over today. It reads left to
// right in every language, keeps no state and reports nothing.
//
//   MVChallengeRunBar{.days = 30, .today = 12, .clean = {{1, 9}}, .slips = {10},
//                     .height = 10, .tone = hue.tone, .quietFrom = 10, .caret = true}
//
// `reveal` and `pop` let the caller fade a clean day in and grow a segment over its
// neighbours; the segmented form reads them on every frame.

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "agent/screens/challenge_cards/run_bar_rules.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeRunBar {
  int days = 1;
  int today = 0;  // 0 or less before the challenge begins
  std::vector<MVDayRange> clean = {};
  std::set<int> slips = {};
  std::vector<int> monthStarts = {};
  double height = 10;
  ui::Color tone;
  std::optional<int> quietFrom = std::nullopt;
  bool caret = false;
  std::function<double(int)> reveal = {};  // a clean day's colour shown, 0…1
  std::function<double(int)> pop = {};     // a segment's scale

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
