#pragma once

// The notice shown when a code or a join has a problem: a small face beside a title in the
// alert's colour and a line, on the alert's tint, read as one.
//
//   MVChallengeProblem{.title = "That code has ended", .line = "Ask for a new one.",
//                      .face = sadEmber}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeProblem {
  std::string title{};
  std::string line{};
  ui::View face = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
