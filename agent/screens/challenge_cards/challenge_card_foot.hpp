#pragma once

// The foot row every challenge card ends in, under a rule: the participants' faces, a sentence
// about who takes part with its counts coloured, and a trailing piece (the status pill).
//
//   MVChallengeCardFoot{.people = "12 in · 3 seeds today", .numbers = {{"12", leaf}},
//                       .faces = MVChallengeFaces{...}, .end = MVChallengePill{...}}

#include <string>
#include <utility>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeCardFoot {
  std::string people{};
  std::vector<std::pair<std::string, ui::Color>> numbers{};
  ui::View faces = ui::EmptyView();
  ui::View end = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
