#pragma once

// One piece in the desktop shop's grid: a square picture of the piece, its name and the
// mirror's caption under it, pressed as a whole and lifted under the pointer.
//
//   MVWideShopTile{.name = "Clay pot", .caption = MVMirrorCaption::price("40"),
//                  .selected = chosen == i, .description = "Clay pot, 40 coins",
//                  .action = [] { choose(i); }, .art = ui::View(MVPlant{...})}

#include <functional>
#include <string>

#include "agent/screens/garden/mirror_caption.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

struct MVWideShopTile {
  std::string name;  // one line, cut at the end
  MarvaneGarden::MVMirrorCaption caption;
  bool selected = false;  // the chosen piece
  bool dim = false;       // the picture faded
  std::string description;
  std::function<void()> action{};
  std::function<void(bool)> hover{};  // after the tile has taken the pointer's coming or going
  ui::View art;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideGarden
