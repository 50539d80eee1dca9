#pragma once

// The ended screen's foot: the main action across the width and the share key at its own
// size beside it, on the page's colour under a rule.
//
//   MVEndedFoot{.primary = MVChallengeMainKey{...}, .share = shareButton}

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVEndedFoot {
  ui::View primary = ui::EmptyView();
  ui::View share = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
