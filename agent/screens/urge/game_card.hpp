#pragma once

// One mini game on a raised night tile: its drawn picture over its name and a line, with a
// play badge on the large card. Every press runs `action` and plays the selection feedback.
//
//   MVGameCard{.art = MVGameArt::trafficRide, .title = "Night ride",
//              .line = "Weave through the lanes", .thumbHeight = 96, .action = play}

#include <functional>
#include <string>

#include "agent/screens/urge/game_thumb.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVGameCard {
  MVGameArt art = MVGameArt::radialFit;
  std::string title{};  // two lines at most
  std::string line{};   // wraps
  bool big = false;     // larger paddings and words, and the play badge
  double thumbHeight = 96;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
