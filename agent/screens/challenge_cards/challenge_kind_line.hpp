#pragma once

// What kind of challenge it is, in one line: a globe before the words of a public challenge, a
// lock before those of a private one.
//
//   MVChallengeKindLine{.text = "Public · 30 days", .isPublic = true}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeKindLine {
  std::string text{};  // shown as it is, cut to one line
  bool isPublic = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
