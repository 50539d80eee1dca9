#pragma once

// The large figure of how much of a lock is left, formatted by the screen.
//
//   MVLockCountdown{.value = "6", .unit = "days"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVLockCountdown {
  std::string value;
  std::string unit;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
