#pragma once

// A round sky tile with one letter in white, a thin darker band along its bottom.
//
//   MVInitialTile{.letter = "M", .size = 40}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVInitialTile {
  std::string letter{};
  double size = 0;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
