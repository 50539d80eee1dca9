#pragma once

// The small ticket that shows an invite code: a blue card with a notch in each side and a
// darker band along its foot, the code in white across it. Drawn on a 56-unit grid scaled to
// `width`; it is 40/56 as high. Hidden from accessibility: the view around it reads the code.
//
//   MVChallengeTicket{.code = "K7Q2MX", .width = 100}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeTicket {
  std::string code{};
  double width = 56;

  // The ticket's height for a width: width × 40 / 56, to the nearest point.
  static double height(double width);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
