#pragma once

// The lipped press most challenge keys share: the label (with its border, when it has one)
// sinks by `depth` onto a lip of its own shape that shows below it at rest, and ticks as it
// goes down. The caller leaves room for the lip.
//
//   ui::Button(label, action).buttonStyle(MVChallengeLipPress{.lip = MVColor::line,
//                                                             .radius = 14, .depth = 3,
//                                                             .border = MVColor::line})

#include <optional>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeLipPress {
  ui::Color lip;
  double radius = 14;
  double depth = 3;
  std::optional<ui::Color> border{};

  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneChallengeCards
