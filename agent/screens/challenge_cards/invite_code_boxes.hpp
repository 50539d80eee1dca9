#pragma once

// A six-character invite code as six letter boxes with a dash after the third: printed on a
// ticket, as the boxes of an entry field, or marked with a problem. The boxes shrink to the
// width they are given and never grow; the row is read as one element with the caller's label.
//
//   MVInviteCodeBoxes{.code = "K7Q2MX", .look = InviteCodeRules::Look::ticket,
//                     .label = "Invite code K 7 Q 2 M X", .popFrom = 200}

#include <optional>
#include <string>

#include "agent/screens/challenge_cards/invite_code_rules.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVInviteCodeBoxes {
  std::string code{};  // its first six characters show
  InviteCodeRules::Look look = InviteCodeRules::Look::input;
  std::optional<std::size_t> caret{};  // the box showing the caret, when empty and not a ticket
  std::string label{};
  std::optional<double> popFrom{};  // ticket: box i pops in popFrom + 60 i ms after it shows

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
