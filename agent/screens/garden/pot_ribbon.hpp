#pragma once

// The ribbon a pot wears (the stretch growing now, the best stretch, a new one) and its chip:
// a capsule of the ribbon's colour with its words, a crown before them for the best.
//
//   MVPotRibbonChip{.ribbon = MVPotRibbon::best, .text = "Best"}
//
// The chip grows with its words; it never cuts or wraps them.

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

enum class MVPotRibbon { now, best, new_ };

struct MVPotRibbonChip {
  MVPotRibbon ribbon = MVPotRibbon::now;
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
