#pragma once

// The three dots at the end of a person row, in a 28 × 44 target.
//
//   ui::Button(MVRowMoreGlyph{}, showMenu)

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVRowMoreGlyph {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
