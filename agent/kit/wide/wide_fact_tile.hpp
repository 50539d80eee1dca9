#pragma once

// A small tile stating one fact: a short title over a line of explanation, on a softly
// sunken ground that fills the cell it is given, its text in the top-left corner.
//
//   ui::View(MVWideFactTile{.title = "Private", .line = "Nothing leaves this computer."})

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideFactTile {
  std::string title;
  std::string line;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
