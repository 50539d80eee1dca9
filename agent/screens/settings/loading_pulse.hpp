#pragma once

// The breathing of a placeholder while what it stands for loads.

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

// Makes a placeholder breathe: its opacity swings between 1 and 0.45 once shown (held at 0.7
// with reduce motion); it reads as one element, `label`.
ui::View mvLoadingPulse(ui::View placeholder, std::string label);

}  // namespace MarvaneSettings
