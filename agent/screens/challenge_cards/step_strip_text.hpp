#pragma once

// The step strip's sentence, its number standing out in the display face, centred, wrapping
// and never cut.
//
//   MVStepStripText{.text = "3 seeds a week", .number = "3"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVStepStripText {
  std::string text{};
  std::string number{};  // its first occurrence stands out

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
