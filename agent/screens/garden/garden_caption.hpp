#pragma once

// A centred caption of the garden page, in ink for something still ahead and leaf green for
// something reached.
//
//   MVGardenCaption{.text = "16 days to bloom", .ahead = true}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenCaption {
  std::string text;
  bool ahead = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
