#pragma once

// The little gold flag on the shoulder of the best day's stone, 32 × 40 with its pole's foot at
// (16, 39); mirrored about its middle so the cloth points left when asked.
//
//   MVBestFlag{.pointsLeft = true}.offset(x - 16, y - 39)   // its foot on (x, y); silent

#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVBestFlag {
  bool pointsLeft = false;

  // The pole and the cloth, scaled by the canvas's width / 32, pointing right.
  static void draw(ui::GraphicsContext& ctx, double width);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
