#pragma once

// The garden's treasure chest, drawn in vector form with its lid shut or thrown open. One
// drawing routine serves the chest view and any canvas that draws chests (the trail's stop
// sheet and stones).
//
//   MVChest{.size = 64, .open = true}                 // 64 × 60, hidden from VoiceOver
//   MVChest::draw(ctx, MVChest::Lid::shut, width);    // into a canvas, scaled from 64 units

#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVChest {
  double size = 64;  // the width; the chest is 60/64 of it high
  bool open = false;

  enum class Lid : bool { shut, open };
  // Scales the context by width / 64 and draws the chest in its 64 × 60 design box.
  static void draw(ui::GraphicsContext& context, Lid lid, double width);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
