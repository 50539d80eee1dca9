#pragma once

// The head of the challenge path, 70 points high above its first row: a small upper-case
// eyebrow over a quiet line, centred, or from the leading edge when the mascot stands below.
//
//   MVPathStart{.eyebrow = "Start", .line = "Day one is today", .emberBelow = true}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVPathStart {
  std::string eyebrow{};
  std::string line{};
  bool emberBelow = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
