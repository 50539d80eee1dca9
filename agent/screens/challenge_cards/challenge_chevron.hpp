#pragma once

// The chevron that closes a challenge row leading somewhere; it points the other way in a
// right-to-left layout.
//
//   MVChallengeChevron{}

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeChevron {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
