#pragma once

// The small upper-case heading of the garden's cards, on two lines at the most.
//
//   MVGardenEyebrow{.text = "Everyone's garden", .color = MVColor::leafInk}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenEyebrow {
  std::string text;  // shown in capitals whatever its case
  ui::Color color;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
