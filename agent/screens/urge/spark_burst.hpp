#pragma once

// Eight sparks that fly out from one centre and fade, played once each time `trigger` changes
// (up or down, by any amount): a small celebration of the slip flow. Invisible at rest, silent to
// assistive technologies, and presses pass through it.
//
//   MVSparkBurst{.trigger = saves, .radius = 44}

#include <array>

#include "agent/ui/motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVSparkBurst {
  // The sparks' directions in degrees, on screen (y down): up first, then clockwise.
  static constexpr std::array<double, 8> kAngles{-90, -45, 0, 45, 90, 135, 180, 225};

  int trigger = 0;
  double radius = 44;  // how far each spark travels; one that is no finite length is 0

  // The three tracks a burst plays: the share of the radius travelled, the opacity, the scale.
  static const ui::KeyframeTrack& outTrack();
  static const ui::KeyframeTrack& opacityTrack();
  static const ui::KeyframeTrack& scaleTrack();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
