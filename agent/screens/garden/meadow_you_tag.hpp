#pragma once

// The tag over the viewer's own plant: the caller's words on a violet capsule, with a tip that
// points down at the plant. It says nothing; the card it stands in does.
//
//   MVMeadowYouTag{.label = "You"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVMeadowYouTag {
  std::string label;  // never cut

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
