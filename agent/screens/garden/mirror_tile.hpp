#pragma once

// One piece in the mirror's grid: its art on a rounded square, an ink ring while it is the
// chosen piece, and its caption. It fills the width it is given and takes its height from it;
// a click anywhere on it calls `action` (the tile never chooses itself).
//
//   MVMirrorTile{.caption = MVMirrorCaption::price("120"), .selected = chosen == hat.id,
//                .description = "Sun hat, 120 coins", .action = [&] { choose(hat); },
//                .art = HatPicture{hat}}

#include <functional>
#include <string>

#include "agent/screens/garden/mirror_caption.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVMirrorTile {
  // How the piece's art stands on its square.
  enum class Art : bool { plain, dimmed };

  MVMirrorCaption caption;
  bool selected = false;
  Art look = Art::plain;
  std::string description;
  std::function<void()> action{};
  ui::View art;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
