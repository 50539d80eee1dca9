#pragma once

// The raised dark card behind the urge room's cards: a violet face with a 2-point rim on a lip
// that shows 4 points below it. Laid behind content, it takes the content's size:
//
//   cardContent.background(MVNightCardBackground{})

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVNightCardBackground {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
