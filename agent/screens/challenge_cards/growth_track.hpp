#pragma once

// The create flow's slider: a grey track with a green fill from its leading end, stops marked
// by dots with a short text under each, and a round thumb at the fill's end. A tap anywhere or
// a sideways drag picks the nearest stop at once, with a tick; the caller answers with new
// values. It mirrors in right-to-left layouts by its own rules, and steps from stop to stop
// for assistive technologies.
//
//   MVGrowthTrack{.stops = {7, 14, 30, 60, 90}, .fraction = f, .selected = 30,
//                 .stopFraction = at, .nearest = nearest, .label = daysWord, .onPick = pick}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVGrowthTrack {
  std::vector<int> stops{};  // values, leading end first
  double fraction = 0;       // where the fill ends: 0 the leading end, 1 the trailing one
  std::optional<int> selected{};
  std::function<double(int)> stopFraction{};  // by a stop's index
  std::function<int(double)> nearest{};       // the stop value a fraction picks
  std::function<std::string(int)> label{};    // a stop value's words
  std::function<void(int)> onPick{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
