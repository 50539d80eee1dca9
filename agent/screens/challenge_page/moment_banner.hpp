#pragma once

// The centred banner of a moment of a challenge: an upper-case eyebrow, a big title and a line.
//
//   MVMomentBanner{.eyebrow = "Day 12", .title = "Twelve in a row", .line = "Keep going."}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVMomentBanner {
  std::string eyebrow{};
  std::string title{};
  std::string line{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
