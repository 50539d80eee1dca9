#pragma once

// The join key's tick, drawn as far as `drawn` says: the short stroke first, then the long
// one. It reads only its width, so it is meant to be square.
//
//   MVJoinTick{.drawn = MVJoinMotion::tick(e)}.frame(22, 22)

#include <vector>

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVJoinTick {
  double drawn = 1;  // 0…1 of the stroke's length

  // The tick's points as far as it is drawn in a box `width` wide; empty when nothing is.
  static std::vector<ui::Point> points(double drawn, double width);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
