#pragma once

// The product's mark: two crossing strokes, the upper one outlined in the colour below so
// that it stands clear of what it crosses, and a leaf where the second stroke would run on.
// It takes the size it is offered and draws the mark fitted and centred in it.
//
//   mvMarvaneMark({.mark = MVChatColor::onAccent, .leaf = MVChatColor::markLeaf,
//                  .ground = MVChatColor::accent}).frame(20, 20)

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVMarvaneMarkColors {
  ui::Color mark;
  ui::Color leaf;
  ui::Color ground;  // the surface below: the outline that separates the strokes
};

// The colours the chat draws the mark in, alike in both appearances.
MVMarvaneMarkColors marvaneMarkColors();

// Hidden from assistive technologies.
ui::View mvMarvaneMark(MVMarvaneMarkColors colors);

// How the mark's drawing box (88.2 × 86.8 design units, centred on (60, 57.6)) lands in a
// canvas of `size`: scaled to fit, its centre on the canvas's centre.
ui::Transform marvaneMarkPlacement(ui::Size size);

}  // namespace MarvaneChat
