#pragma once

// The short message in a capsule after an action: a tick for one that worked, a warning for
// one that failed.
//
//   MVChallengeToast{.kind = MVChallengeToast::Kind::done, .text = "Code copied"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeToast {
  enum class Kind { done, failed };
  Kind kind = Kind::done;
  std::string text{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
