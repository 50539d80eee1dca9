#pragma once

// A full-size layer that plays one confetti celebration each time it comes on screen: a
// burst thrown up from the upper middle and, 150 ms later, two cannons firing inward from the
// sides. Nothing under reduce motion; hidden from VoiceOver. Its clock is the motion clock.
//
//   ui::ZStack({page, ui::View(MVMomentConfetti{})})

#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVMomentConfetti {
  // Draws the celebration `t` ms after it started into a frame of `size`.
  static void draw(ui::GraphicsContext& context, ui::Size size, double t);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
