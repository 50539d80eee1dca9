#pragma once

// A person's picture as a framed circle: with a ring, a gap of the surface between picture and
// ring, and (when asked) a soft shadow on the ground; a busy ring around it and a held pill
// under it when given.
//
//   MVPortrait{.image = photo, .size = 100, .ring = MVStageRingColor::blaze,
//              .behind = MVColor::page, .held = "Held 2 h"}
//
// MVPageEdge lifts a view off what is behind it with a soft halo of the page colour.

#include <optional>
#include <string>

#include "agent/media/bitmap.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVPortrait {
  MarvaneMedia::SharedBitmap image{};
  double size = 100;
  std::optional<ui::Color> ring{};  // none: no ring, gap or shadow
  ui::Color behind = ui::Color::clear();
  std::optional<std::string> held{};
  bool busy = false;
  bool shadow = false;

  // The square the portrait takes: 14 wider with a ring.
  double outerSize() const { return ring ? size + 14 : size; }

  ui::View body(ui::Context& ctx) const;
};

ui::View mvPageEdge(ui::View content, double width);

}  // namespace MarvaneProfile
