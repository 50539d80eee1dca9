#pragma once

// The face of a person who has no picture: the mascot on a soft brand disc, hung low so the
// circle cuts it off at the chest. Photo faces show it until their picture comes, and rows of
// participants show it for whoever has none.
//
//   MVChallengeUnknownFace{.size = 28}                                // the kit's flame
//   MVChallengeUnknownFace{.size = 40, .mascot = MVEmberStill{...}}   // a screen's still
//
// The kit holds no pictures of the mascot: a screen that has them passes the still of the
// flicker stage as `mascot`; without one the face draws the flicker stage's flame emblem.

#include <optional>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVChallengeUnknownFace {
  double size = 28;  // the circle's side; one that is not a finite positive number draws nothing
  std::optional<ui::View> mascot{};  // fitted to 0.92 of the side, standing on the bottom edge

  // How far the mascot is lowered past the bottom edge, and its width, for a side.
  static double drop(double size) { return 0.08 * size; }
  static double mascotWidth(double size) { return 0.92 * size; }

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
