#pragma once

// The stage the ended screen stands its result pieces on: a broad glow behind them and a thin
// band of shade under their base, 146 points high, the pieces centred on its bottom edge.
//
//   MVEndedStage{.content = MVGoldStone{...}}

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVEndedStage {
  ui::View content = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
