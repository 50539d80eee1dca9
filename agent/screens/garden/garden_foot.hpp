#pragma once

// The garden page's foot note, centred across the width offered.
//
//   MVGardenFoot{.text = "Plants grow one stage at a time."}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenFoot {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
