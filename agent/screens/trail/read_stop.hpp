#pragma once

// The round reading button on the inner side of a stone that carries a reading: an open book
// on a pale blue pill, a filled one in white on solid blue once the reading is done.
//
//   MVReadStop{.read = *node.read, .action = openReading}   // spoken as read.description

#include <functional>

#include "agent/screens/trail/trail_layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVReadStop {
  MVTrailRead read;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
