#pragma once

// A raised box of pressed clay: a rounded face with a darker foot band along its bottom edge,
// `depth` high in the middle and thinning to nothing up the rounded corners. The box takes the
// size it is offered and never draws below it.
//
//   MVFootedBox{.radius = 14, .face = hue.face, .foot = hue.foot, .depth = 3}.frame(44, 44)

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVFootedBox {
  double radius = 14;  // continuous corners
  ui::Color face;
  ui::Color foot;
  double depth = 3;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
