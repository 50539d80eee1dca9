#pragma once

// The green strip that shows a line once it has been said.
//
//   MVSaidStrip{.line = "I choose a clear head."}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVSaidStrip {
  std::string line;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
