#pragma once

// The soft wash of colour behind the top of the ended screen: the stage wash of a running
// protection, reaching `above` points above where it is put and ending 266 points below its
// top. It says nothing, and its drawing takes no taps; laid over controls it is placed with
// .allowsHitTesting(false) too, since the layer counts a component's own frame as hit.
//
//   content.background(MVEndedWash{.above = 54}, ui::Alignment::top())

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVEndedWash {
  double above = 0;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
