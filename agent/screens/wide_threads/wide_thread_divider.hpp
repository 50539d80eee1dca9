#pragma once

// The rule between two desktop thread rows, inset as the rows' words are. A hidden one keeps its
// place, so rows do not move as the pointer lights one beside it.
//
//   MVWideThreadDivider{.hidden = hovered}

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadDivider {
  bool hidden = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
