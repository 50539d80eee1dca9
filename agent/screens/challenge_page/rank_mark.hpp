#pragma once

// A board place: the medal for the first three (and for 0 or below), a number plate beyond.
//
//   MVRankMark{.rank = 12}

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVRankMark {
  int rank = 1;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
