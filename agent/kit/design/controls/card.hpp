#pragma once

// The kit's list building blocks: a rounded card that may sit on a darker lip, the
// tinted icon tile, and the divider between rows.
//
//   MVCard{.look = MVCard::Look::standard, .radius = 24, .padding = 0,
//          .content = ui::VStack({.spacing = 0}, {row1, MVRowDivider(), row2})}
//   MVIconTile{.systemName = "moon.fill", .hue = MVIconTile::Hue::night}
//
// A card always takes the full width offered; the standard and selected looks draw a
// 2-point border and stand 4 points taller on their lip.

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVCard {
  enum class Look { standard, selected, flat, wash };

  Look look = Look::standard;
  double radius = 24;
  double padding = 16;
  ui::View content;

  struct Colors {
    ui::ShapeStyle fill;
    std::optional<ui::Color> border;
    std::optional<ui::Color> lip;
  };
  static Colors colors(Look look);

  ui::View body(ui::Context& ctx) const;
};

struct MVIconTile {
  enum class Hue { brand, leaf, sun, coral, sky, night };
  enum class Look { tint, solid, badge };

  std::string systemName;
  Hue hue = Hue::brand;
  Look look = Look::tint;

  struct Colors {
    ui::Color tint;   // the soft fill
    ui::Color ink;    // the symbol on the tint
    ui::Color solid;  // the strong fill of the solid look
  };
  static Colors colors(Hue hue);

  ui::View body(ui::Context& ctx) const;
};

// A 2-point rule in the divider colour, as wide as offered.
ui::View MVRowDivider();

}  // namespace MarvaneDesign
