#pragma once

// A challenge's status in a pill: an icon and a word in the tone's ink on its tint, 30 points
// high, growing wider rather than cutting its word. Read as its word.
//
//   MVChallengePill{.tone = MVChallengePillTone::seed, .text = "2 seeds"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

enum class MVChallengePillTone { standing, seed, off, done, soon, neutral };

struct MVChallengePill {
  MVChallengePillTone tone = MVChallengePillTone::neutral;
  std::string text{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
