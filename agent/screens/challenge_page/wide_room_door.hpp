#pragma once

// A card-like button of the urge room: a large glyph over a short label.
//
//   MVWideRoomDoor{.systemImage = "figure.walk", .label = "Take a walk", .action = walk}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideRoomDoor {
  std::string systemImage{};
  std::string label{};  // also its spoken name
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
