#pragma once

// The fact card's content as a flat list row, its symbol tile tinted by a hue.
//
//   MVFactRow{.title = "Night is hardest", .line = "Most slips come after 23:00.",
//             .systemImage = "moon.fill", .hue = MVIconTile::Hue::night}

#include <string>

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVFactRow {
  std::string title{};
  std::string line{};
  std::string systemImage{};
  MarvaneDesign::MVIconTile::Hue hue = MarvaneDesign::MVIconTile::Hue::brand;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
