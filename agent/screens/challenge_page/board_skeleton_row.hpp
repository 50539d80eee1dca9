#pragma once

// A grey stand-in for a board row while the board loads: the picture and two bars, with the
// rank and score plates when ranked. It neither moves nor is read aloud.
//
//   MVBoardSkeletonRow{.divider = true, .ranked = true}

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVBoardSkeletonRow {
  bool divider = false;  // a rule over the row's top
  bool ranked = false;   // the rank and score plates

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
