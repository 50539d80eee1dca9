#pragma once

// A short notice in a capsule: its lines centred, on the brand tint with a 2-point brand edge
// inside. Where it shows and for how long is its screen's choice.
//
//   MVToast{.text = "Copied"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVToast {
  std::string text{};  // shown as given
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
