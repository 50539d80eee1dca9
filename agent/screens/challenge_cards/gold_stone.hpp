#pragma once

// The ended screen's gold stone: a raised gold tile carrying a number, with a highlight along
// its top edge. Read aloud as its description, never as the bare number.
//
//   MVGoldStone{.number = "30", .description = "30 clean days"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVGoldStone {
  std::string number;       // shown as it is, shrinking to 60 % before it is cut
  std::string description;  // what the stone is read as

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
