#pragma once

// The urge room's breathing circle: a soft glow disc the caller scales, a grey track and a
// brand arc that fills with the caller's fraction from the top, around the caller's content.
// The arc eases to a new fraction over one second; nothing else moves by itself.
//
//   MVWideBreathRing{.fraction = elapsed / total, .scale = breath, .content = words}

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideBreathRing {
  double fraction = 0;  // clamped to 0…1; a value that is no number draws no arc
  double scale = 1;     // the glow's; a value that is no number is 1
  ui::View content{};

  ui::View body(ui::Context& ctx) const;
};

// A fraction of a ring as drawn: within 0…1, and 0 for a value that is no number.
double ringFraction(double fraction);

}  // namespace MarvaneChallengePage
