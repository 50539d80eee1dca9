#pragma once

// A press style that only lets its label give a little: 98.5 % while pressed.
//
//   ui::Button(row, action).buttonStyle(MVSinkPress{})

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVSinkPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneChallengeCards
