#pragma once

// A small capsule with a coin and a short text beside it, read as its text.
//
//   MVCoinPill{.text = "+20"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVCoinPill {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
