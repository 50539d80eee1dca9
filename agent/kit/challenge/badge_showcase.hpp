#pragma once

// One badge shown large as a thing to hold: it sways gently in place, tilts towards the finger
// that drags it and springs back when let go, and it can pop in from small and slightly turned
// when first shown. The tilt both shifts the badge's own light (MVBadge::tilt) and turns the
// whole badge in depth. Under reduce motion the badge stands still and upright.
//
//   MVBadgeShowcase{.face = MVBadgeTrophy{}, .rarity = MVBadgeRarity::legendary, .size = 168,
//                   .description = "Finished a 90-day challenge", .entrance = true}
//
// It adds no accessibility element: the badge is read as its description.

#include <string>

#include "agent/kit/challenge/badge.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVBadgeShowcase {
  MVBadgeFace face = MVBadgeTrophy{};
  MVBadgeRarity rarity = MVBadgeRarity::standard;
  double size = 168;  // the badge's width; a drag of half of it tilts fully
  std::string description{};
  bool earned = true;
  bool entrance = false;  // pops in when first shown

  // The tilt at `seconds` on the motion clock for a finger's `drag`: the drag plus the idle
  // sway (±0.22 across every 7 s, ±0.06 down every 3.5 s), or the drag alone under reduce
  // motion.
  enum class Sway : bool { still, swaying };
  static ui::Point tilt(ui::Point drag, double seconds, Sway sway);
  // A drag's translation as a tilt: each axis over half the size, within −1…1.
  static ui::Point dragTilt(ui::Point translation, double size);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
