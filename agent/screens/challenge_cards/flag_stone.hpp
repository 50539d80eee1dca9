#pragma once

// The ended screen's grey flag stone, which marks a challenge that ended without its run. It
// is silent: the words beside it say what it means.
//
//   MVFlagStone{}

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVFlagStone {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
