#pragma once

// The card on a challenge's page that invites others in: a heading with an optional short
// text at its end, the caller's code and action views, and a note, on a raised washed card.
//
//   MVInviteCard{.title = "Invite friends", .right = "2 of 8", .note = note,
//                .code = codeBoxes, .action = shareKey}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVInviteCard {
  std::string title{};
  std::optional<std::string> right{};
  std::string note{};
  ui::View code{};
  ui::View action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
