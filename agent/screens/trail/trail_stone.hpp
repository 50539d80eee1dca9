#pragma once

// The pressable stone of one stop: a raised tile whose shape, colours, lip and face follow the
// stop's kind (day tiles with their number, a bigger violet tile with a ring for today, round
// tokens for badges, chests and gates), with its corner marks and coin tag. It sinks and ticks
// under a press; without an action it does nothing and is not announced as a button.
//
//   MVTrailStone{.node = node, .action = [&] { open(node.day); }}

#include <functional>

#include "agent/screens/trail/trail_layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVTrailStone {
  MVTrailNode node;
  std::function<void()> action{};  // none: an inert stone

  // How far the face sinks onto its lip: 5 for today and the big kinds, 4 for other days.
  static double depth(MVTrailKind kind);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
