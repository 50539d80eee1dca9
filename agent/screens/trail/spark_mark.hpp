#pragma once

// The four-pointed golden star on a faint golden disc, in a square; silent, never taking clicks.
//
//   MVSparkMark{.size = 18}

#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVSparkMark {
  double size = 18;

  // The disc and the star in a canvas of `size`.
  static void draw(ui::GraphicsContext& ctx, ui::Size size);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
