#pragma once

// The garden's beds in one raised card: the caller's rows (one MVGardenBed per stage, say)
// stacked with no space between them.
//
//   MVGardenBeds{.content = ui::VStack({.spacing = 0}, rows)}

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenBeds {
  ui::View content;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
