#pragma once

// Makes its content shiver sideways on six fixed beats and settle back, each time the trigger
// changes; still under reduce motion. The needs-fix rumble buzzes on the same beats, so a page
// that plays both makes sight and touch land together.
//
//   card.modifier(mvShiver(failures))

#include <vector>

#include "agent/ui/motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVShiver {
  int trigger = 0;
  ui::View content;

  // The swing times, ms: six swings 144 ms apart.
  static const std::vector<double>& swings();
  // When the content is back at rest, ms.
  static constexpr double settle = 1104;
  // The horizontal offset in points over seconds since the trigger changed.
  static const ui::KeyframeTrack& track();

  ui::View body(ui::Context& ctx) const;
};

ui::ViewModifier mvShiver(int trigger);

}  // namespace MarvaneDesign
