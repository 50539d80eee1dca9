#pragma once

// A tiny leaf that marks something fresh, turned by `turn` degrees about its centre (the
// caller animates it); read as `label`.
//
//   MVFreshLeaf{.turn = wiggle, .label = "New"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVFreshLeaf {
  double turn = 0;  // degrees, clockwise
  std::string label;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
