#pragma once

// One figure of the slip flow on a raised tile, its label under it and a small tinted symbol in
// the corner. It stretches to the width offered and keeps a minimum height, so tiles set side by
// side match.
//
//   MVStatCard{.value = "23", .label = "days, your longest", .systemImage = "flame",
//              .hue = MVIconTile::Hue::leaf}

#include <string>

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVStatCard {
  std::string value{};  // already formatted; one line, shrinking before it is cut
  std::string label{};  // wraps
  std::string systemImage{};
  MarvaneDesign::MVIconTile::Hue hue = MarvaneDesign::MVIconTile::Hue::brand;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
