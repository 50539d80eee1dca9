#pragma once

// A number tile for the garden's facts: a big value over its label, on a sunken rounded
// square that fills what it is offered; read as both.
//
//   MVGardenTile{.value = "365", .label = "days at the most", .size = 28}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenTile {
  std::string value;  // one line, shrinking to 0.6 before it is cut
  std::string label;  // wraps freely
  double size = 24;   // the value's type size; from 26 the label and padding grow too

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
