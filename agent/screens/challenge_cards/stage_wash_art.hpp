#pragma once

// The growth stage's backdrop in one canvas: a wash that fades out towards the bottom, a pale
// halo behind the plant and a flat shadow on the ground. Hidden from accessibility.
//
//   MVStageWashArt{.top = 96, .height = 190}

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVStageWashArt {
  double top = 0;     // the band above the washed area
  double height = 0;  // the washed area

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
