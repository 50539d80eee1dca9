#pragma once

// The mascot's place on the thread boards' notices and pages: the alias mark's flame with its
// eyes, in the brand colour, as large as fits the space it is given and centred in it.
// Decoration: hidden from accessibility.
//
//   MVThreadNotice{.title = "Pick a few to follow", .ember = ui::View(MVEmberStandIn{})}

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVEmberStandIn {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
