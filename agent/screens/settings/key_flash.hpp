#pragma once

// A code of an exercise flashed in large digits over one dot per round. Rounds and timing
// are the caller's.
//
//   MVKeyFlash{.code = "4821", .round = 1, .rounds = 3}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVKeyFlash {
  std::string code;
  int round = 0;
  int rounds = 0;  // below 0 draws as 0

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
