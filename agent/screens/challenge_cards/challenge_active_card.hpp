#pragma once

// A running challenge in the challenge list: its identity, the day it is on with the days left,
// its run bar and the foot with the people in it. Read as one button whose label the caller
// writes. The caller rolls the day and the days left by handing the texts shown before and a
// progress it animates.
//
//   MVChallengeActiveCard{.identity = identity, .day = "Day 12", .of = "of 30",
//                         .left = "18 days left", .bar = MVChallengeRunBar{...},
//                         .pill = MVChallengePill{...}, .label = spoken, .action = open}

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/screens/challenge_cards/challenge_identity.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeActiveCard {
  MVChallengeIdentity identity{};  // shown with its chevron, whatever it says
  std::string day{};
  std::string of{};      // after the day: how many days there are
  std::string left{};    // the days left
  bool lastDay = false;  // the days left in the alert's colour
  std::string people{};
  std::vector<std::pair<std::string, ui::Color>> peopleNumbers{};
  ui::View bar = ui::EmptyView();
  ui::View faces = ui::EmptyView();
  ui::View pill = ui::EmptyView();
  std::string label{};  // what a screen reader says for the card
  std::function<void()> action{};
  std::optional<std::string> dayFrom{};   // the day shown before, while it rolls
  std::optional<std::string> leftFrom{};  // the days left shown before, while they roll
  double dayRoll = 1;
  double leftRoll = 1;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
