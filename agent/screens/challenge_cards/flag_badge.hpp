#pragma once

// A badge of a number of days whose metal rises with it: bronze below 8, blue to 30, violet to
// 90, gold from 91. Decoration only: hidden from accessibility.
//
//   MVFlagBadge{.days = 40, .size = 36}

#include "agent/kit/challenge/badge.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVFlagBadge {
  long long days = 0;
  double size = 36;

  static MarvaneDesign::MVBadgeRarity rarity(long long days);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
