#pragma once

// The join key's press: the face over a lip of its own colour that shows 4 points below it; a
// tappable key sinks onto the lip as it is pressed and ticks as it goes down. An untappable one
// (joining, joined) stays up.
//
//   ui::Button(label, tap).buttonStyle(MVJoinKeyPress{.lip = lip, .tappable = true})

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVJoinKeyPress {
  ui::Color lip;
  bool tappable = true;

  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneChallengeCards
