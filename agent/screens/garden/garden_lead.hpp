#pragma once

// The garden page's lead paragraph, wrapping to as many lines as it needs across the width
// offered: centred as a block when its lines are, else at the leading edge.
//
//   MVGardenLead{.text = "Every clean day grows your plant.", .alignment =
//   ui::TextAlignment::center}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenLead {
  std::string text;
  ui::TextAlignment alignment = ui::TextAlignment::leading;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
