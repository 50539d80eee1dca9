#pragma once

// Turns in depth made one after another, drawn as one: the view turned about each axis in the
// order given, each turn seen in its own perspective just as nested rotation3DEffect modifiers
// see it, but the composed map recorded on a single group, so its pixels are warped once.
//
//   badge.modifier(ui::turnsInDepthEffect({{.radians = across, .axis = {0, 1, 0}},
//                                          {.radians = down, .axis = {1, 0, 0}}}))
//
// Equal in geometry to .modifier(rotation3DEffect(across, …)).modifier(rotation3DEffect(down,
// …)); a single warp spares a second layer and a second resampling of the first one's pixels.
// The frame and hit testing stay as laid out; only the drawing turns.

#include <vector>

#include "agent/ui/projective.hpp"

namespace ui {

struct TurnInDepth {
  double radians = 0;
  Axis3 axis{0, 1, 0};
  UnitPoint anchor = UnitPoint::center();
  double anchorZ = 0;
  double perspective = 1;
};

// The map of the turns in order (the first made first) for a view in `frame`: identity for
// none, or when every turn is one that cannot be drawn.
ProjectiveTransform turnsInDepth(const std::vector<TurnInDepth>& turns, const Rect& frame);

ViewModifier turnsInDepthEffect(std::vector<TurnInDepth> turns);

}  // namespace ui
