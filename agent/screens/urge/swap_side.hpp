#pragma once

// One side of the slip flow's before-and-after comparison: the mascot's flame at a stage, a big
// line and a small one. The `after` side is tinted and bordered in lavender; the other keeps a
// clear border of the same width, so both sides have one size.
//
//   ui::HStack({MVSwapSide{.big = "Scrolling", .small = "at 23:00", .stage = spark},
//               MVSwapSide{.big = "A walk", .small = "instead", .stage = glow, .after = true}})

#include <string>

#include "agent/core/ember_stage.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVSwapSide {
  std::string big{};    // one line, shrinking before it is cut
  std::string small{};  // two lines at most
  MarvaneCore::EmberStage stage = MarvaneCore::EmberStage::spark;
  bool after = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
