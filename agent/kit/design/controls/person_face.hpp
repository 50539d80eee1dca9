#pragma once

// A person where no photo is shown: their initial on a disc whose colour a number picks from
// six, and a tinted note with a symbol, a title, a line and the caller's action under them.
//
//   MVPersonFace{.letter = "M", .hue = person.hue, .size = 44}   // silent: the row names them
//   MVCallout{.title = "Pick a partner", .line = "They hear when you slip.",
//             .glyph = "person.2", .hue = MVIconTile::Hue::sky, .action = button}

#include <string>

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVPersonFace {
  std::string letter;  // shown as given
  int hue = 0;         // any number: it is brought into the six discs
  double size = 44;    // the disc's diameter; one that is not a finite positive number is 0

  // The disc `hue` picks: the remainder by six, made non-negative (−1 gives 5, 13 gives 1).
  static int discIndex(int hue);
  // The letter's size before the text-size setting: 0.42 × the disc, halves away from zero.
  static double letterSize(double size);

  ui::View body(ui::Context& ctx) const;
};

struct MVCallout {
  std::string title;  // shown as given, in the label style
  std::string line;   // shown as given; wraps
  std::string glyph;  // a symbol's name
  MVIconTile::Hue hue = MVIconTile::Hue::brand;
  ui::View action = ui::EmptyView();  // under the line, reached on its own

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
