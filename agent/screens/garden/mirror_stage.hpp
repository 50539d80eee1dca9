#pragma once

// The mirror's stage: the caller's art (the mascot, or one piece) over a soft round glow,
// across the whole width offered and exactly `height` high.
//
//   MVMirrorStage{.height = 260, .art = EmberView{...}}

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVMirrorStage {
  double height = 0;  // points
  ui::View art;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
