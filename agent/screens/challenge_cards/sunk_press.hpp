#pragma once

// The press style of the create flow's rows: the whole row takes the well's tint while it is
// held, and nothing moves.
//
//   ui::Button(row, open).buttonStyle(MVSunkPress{})

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVSunkPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneChallengeCards
