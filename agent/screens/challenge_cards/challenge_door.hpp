#pragma once

// The big row that opens a way into a challenge (join with a code, start one of one's own): its
// art on a tile, a title and a line, and a chevron, as one lipped key read as its words.
//
//   MVChallengeDoor{.title = "Join with a code", .line = "A friend sent you one",
//                   .artBackground = MVColor::skyTint, .art = ticketArt, .action = join}

#include <functional>
#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeDoor {
  std::string title{};
  std::string line{};
  ui::Color artBackground;
  ui::View art = ui::EmptyView();
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
