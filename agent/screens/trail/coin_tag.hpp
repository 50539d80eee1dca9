#pragma once

// A coin and an amount on a small raised capsule, at its ideal size: the coins a badge, a chest
// or a closed gate holds.
//
//   MVCoinTag{.text = "+50"}   // shown as given

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVCoinTag {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
