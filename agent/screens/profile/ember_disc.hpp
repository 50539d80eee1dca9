#pragma once

// The mascot on a round brand-tinted disc, the face shown where a person has no photo, and the
// small badge laid on a photo's lower right edge.
//
//   MVEmberDisc{.size = 96, .ember = mascot}
//   MVEmberDisc::badgeSize(96)     // 42: the badge's diameter on a 96-point face
//   MVEmberDisc::badgeOffset(42)   // 9: how far it overhangs right and down
//
// Decorative: hidden from assistive technologies.

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVEmberDisc {
  double size = 0;
  ui::View ember{};

  // Faces smaller than this carry no badge.
  static constexpr double badgeFloor = 34;
  // max(16, 0.44 × face rounded), halves away from zero.
  static double badgeSize(double face);
  // 0.12 × badge rounded, plus 4.
  static double badgeOffset(double badge);

  ui::View body(ui::Context& ctx) const;
};

// The badge a face of `face` points carries: the disc, ringed by 2 points of `behind`,
// overhanging the face's lower right edge. Nothing for a face under the floor.
ui::View mvEmberBadge(double face, ui::Color behind, ui::View ember);

}  // namespace MarvaneProfile
