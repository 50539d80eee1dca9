#pragma once

// A centred desktop block that reports a problem: the caller's picture, a title, a line of
// explanation at most 320 wide and the caller's action view.
//
//   MVWideProblem{.title = "Can't load this challenge", .line = line, .art = still,
//                 .action = retryKey}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideProblem {
  std::string title{};
  std::string line{};
  ui::View art{};
  ui::View action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
