#pragma once

// A row naming one way of earning coins: its tile, title and line, a coin with what it pays
// at the trailing edge and, once it is done, a green check.
//
//   MVCoinRow{.systemImage = "flame.fill", .hue = MVIconTile::Hue::sun, .title = "Check in",
//             .line = "Once a day", .pays = "+5", .done = true}

#include <string>

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVCoinRow {
  std::string systemImage;
  MarvaneDesign::MVIconTile::Hue hue = MarvaneDesign::MVIconTile::Hue::sun;
  std::string title;
  std::string line;
  std::string pays;
  bool done = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
