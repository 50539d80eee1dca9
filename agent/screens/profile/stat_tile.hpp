#pragma once

// A figure of the profile page on a card: an icon tile, the value large, its label on one line.
//
//   MVStatTile{.value = "212", .label = "active days", .systemImage = "calendar",
//              .hue = MVIconTile::Hue::leaf}

#include <string>

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVStatTile {
  std::string value{};
  std::string label{};
  std::string systemImage{};
  MarvaneDesign::MVIconTile::Hue hue = MarvaneDesign::MVIconTile::Hue::brand;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
