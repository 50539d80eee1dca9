#pragma once

// A stop's art in a round 112-point token: a warm face and a violet ring, the art centred on it.
//
//   MVStopToken{.art = MVChest{.size = 64}}

#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVStopToken {
  ui::View art;

  static constexpr double side = 112;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
