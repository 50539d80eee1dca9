#pragma once

// The garden's seeds row: a seed in its pot beside a line of words; read as its words.
//
//   MVGardenSeeds{.text = "3 seeds are waiting for their first day"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenSeeds {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
