#pragma once

// A card cut like a paper ticket: the caller's head above, its stub below, a half-round notch
// bitten out of each side where they meet and a dotted tear line between the notches. The seam
// follows the head's measured height. With motion the ticket rises into place and fades in,
// the stub following a moment later. It has no words of its own.
//
//   MVInviteTicket{.motion = true, .head = codeHead, .stub = shareRow}

#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

// The ticket's outline with its two notches centred `notchY` below its top; an inset outline
// is the outer one pushed in everywhere, its notch circles keeping their centres on the outer
// edges, so a border between the two is even along the notches too.
struct MVTicketOutline {
  double notchY = 104;
  double inset = 0;
  double corner = 24;
  double notch = 12;

  ui::Path path(const ui::Rect& r) const;
  ui::Shape shape() const;
};

struct MVInviteTicket {
  bool motion = false;
  ui::View head = ui::EmptyView();
  ui::View stub = ui::EmptyView();

  static constexpr double notchRadius = 12;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
