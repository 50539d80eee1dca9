#pragma once

// The little swallow-tailed flag of the first-time block: a grey pole and a brand cloth with a
// darker hem, drawn on a 40 × 60 design box stretched to its frame.
//
//   MVWideFlag{}.frame(44, 66)

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideFlag {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
