#pragma once

// The participants of a challenge as a row of overlapping faces, the first on top, each set off
// by a ring of the surface's colour. At most `limit` faces; a caller that counts the rest draws
// the count beside the row. Hidden from accessibility.
//
//   MVChallengeFaces{.count = people.size(), .size = 28, .limit = 3,
//                    .face = [&](int i) { return photo(people[i]); }}

#include <functional>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeFaces {
  int count = 0;
  double size = 28;
  int limit = 3;
  std::function<ui::View(int)> face{};  // the face of the participant at an index, from 0

  // How much each face covers of the one before it: 0.32 × size, to whole points.
  static double overlap(double size);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
