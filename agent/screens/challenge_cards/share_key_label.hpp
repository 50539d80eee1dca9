#pragma once

// The share key's label on the ended screen: the share symbol in the accent's colour in a
// 54-point square. The key around it is the caller's.
//
//   ui::Button(MVShareKeyLabel{}, share).accessibilityLabel("Share")

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVShareKeyLabel {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
