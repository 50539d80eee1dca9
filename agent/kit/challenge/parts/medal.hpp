#pragma once

// A rank as a medal: a gold, silver or bronze coin with its figure for the first three places,
// the plain grey figure for any other rank (0, negative, 4 and more). Hidden from
// accessibility: the view that holds it says the rank.
//
//   MVMedal{.rank = 2, .size = 28}

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVMedal {
  int rank = 1;
  double size = 28;  // the coin's diameter; the least width of a plain rank

  // Whether `rank` is drawn as a coin.
  static bool isCoin(int rank) { return rank >= 1 && rank <= 3; }

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
