#pragma once

// The key under the ended month card: each look's swatch beside the words that explain it, in
// rows that flow onto as many lines as they need, read in order as one element.
//
//   MVEndedKey{.items = {{MVEndedLook::clean, "Clean"}, {MVEndedLook::seed, "Seed day"}}}

#include <string>
#include <utility>
#include <vector>

#include "agent/screens/challenge_cards/ended_look.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVEndedKey {
  std::vector<std::pair<MVEndedLook, std::string>> items{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
