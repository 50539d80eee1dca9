#pragma once

// The small shielded note at the foot of a person's page.
//
//   MVProfileFoot{.text = "Only friends see your streak."}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVProfileFoot {
  std::string text{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
