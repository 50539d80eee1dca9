#pragma once

// The rules of a challenge on the desktop card surface: one line per rule with its glyph,
// hairlines between them. Rules are told apart by their place in the list, so two rules with
// the same words are still two lines, each with state of its own.
//
//   MVWideRulesCard{.rows = {{MVChallengeIcon::check, "One check-in a day"},
//                            {MVChallengeIcon::clock, "Before midnight"}}}

#include <string>
#include <vector>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideRulesCard {
  struct Row {
    MarvaneDesign::MVChallengeIcon icon = MarvaneDesign::MVChallengeIcon::check;
    std::string text{};
  };
  std::vector<Row> rows{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
