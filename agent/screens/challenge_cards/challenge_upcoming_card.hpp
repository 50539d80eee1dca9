#pragma once

// A challenge that has not begun, in the challenge list: its identity, its date window and the
// foot with the people in it and a "soon" pill. Read as one button whose label the caller
// writes.
//
//   MVChallengeUpcomingCard{.identity = identity, .window = "Starts Mon 3 Mar",
//                           .pill = "In 4 days", .label = spoken, .action = open}

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "agent/screens/challenge_cards/challenge_identity.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeUpcomingCard {
  MVChallengeIdentity identity{};  // shown with its chevron
  std::string window{};            // wraps onto as many lines as it needs
  std::string people{};
  std::vector<std::pair<std::string, ui::Color>> peopleNumbers{};
  std::string pill{};  // the "soon" pill's words
  std::string label{};
  ui::View faces = ui::EmptyView();
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
