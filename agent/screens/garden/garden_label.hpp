#pragma once

// A section label of the garden page: the eyebrow in the quiet text colour, read as a header.
//
//   MVGardenLabel{.text = "Your pots"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenLabel {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
