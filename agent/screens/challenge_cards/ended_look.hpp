#pragma once

// How a day of an ended challenge is drawn, and the colours of its stone: green for a clean
// day, gold for the best run, sand with a seed for a seed day, grey for a missed one. A day
// outside the challenge is a plain number without a stone.
//
//   if (const auto c = endedStoneColors(MVEndedLook::best)) fill(tile, c->fill)

#include <optional>

#include "agent/ui/color.hpp"

namespace MarvaneChallengeCards {

enum class MVEndedLook { outside, clean, best, seed, missed };

struct MVEndedStoneColors {
  ui::Color fill;
  ui::Color lip;  // the band under the stone
  ui::Color ink;  // the day's number
};
// None for a day outside the challenge.
std::optional<MVEndedStoneColors> endedStoneColors(MVEndedLook look);

}  // namespace MarvaneChallengeCards
