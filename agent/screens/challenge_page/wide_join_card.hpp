#pragma once

// The desktop join card: a big first line over a small one (with an optional green dot), a
// sentence and the caller's key, in one row on regular and wide pages and stacked on compact
// ones, on the wide card surface.
//
//   MVWideJoinCard{.big = "Thirty clean days", .small = "Starts tomorrow", .smallDot = true,
//                  .line = line, .key = joinKey}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideJoinCard {
  std::string big{};
  std::string small{};
  bool smallDot = false;
  std::string line{};
  ui::View key{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
