#pragma once

// The square tile that stands for a challenge: a user's challenge in its hue with a flag, an
// official one in the brand's tint with the mascot standing on its lower edge. Hidden from
// accessibility: the card around it speaks for it.
//
//   MVChallengeTile{.official = false, .hue = MVChallengeHue::sky, .size = 44}

#include "agent/screens/challenge_cards/challenge_hue.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeTile {
  bool official = false;
  MVChallengeHue hue = MVChallengeHue::leaf;  // a user's tile; an official one ignores it
  double size = 44;

  // The corner radius (0.32 × size) and the flag's side (0.5 × size), to whole points.
  static double radius(double size);
  static double glyph(double size);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
