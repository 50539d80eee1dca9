#pragma once

// A card with a title, a line and a switch, which a tap anywhere on the card flips.
//
//   MVToggleCard{.title = "Show my flame", .line = "Friends see your streak.", .isOn = shown}

#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVToggleCard {
  std::string title{};
  std::string line{};
  ui::Binding<bool> isOn;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
