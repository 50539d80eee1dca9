#pragma once

// The press style of a whole challenge card: the card's surface with its border, raised on a
// foot of the border's colour that shows 4 points below it; pressed, the card sinks onto the
// foot. The press gives a selection tick as it begins.
//
//   ui::Button(cardColumn, action).buttonStyle(MVChallengeCardPress{})

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeCardPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneChallengeCards
