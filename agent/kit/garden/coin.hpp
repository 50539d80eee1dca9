#pragma once

// The garden's coin, drawn in vector form: a gold coin with a leaf on its face, over its
// rim. One drawing routine serves the coin view and any layer that draws many coins a frame.
//
//   MVCoin{.size = 20}                                  // a 20 × 20 coin, hidden from VoiceOver
//   ctx.scaleBy(s / 24, s / 24); MVCoin::draw(ctx, 1);  // into a canvas, in its 24-unit box

#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVCoin {
  double size = 24;

  // Draws the coin into a context whose user space is its 24 × 24 design box, after setting
  // the context's opacity to `opacity`; a caller that draws more afterwards hands it a copy
  // (a save and restore around it).
  static void draw(ui::GraphicsContext& context, double opacity);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
