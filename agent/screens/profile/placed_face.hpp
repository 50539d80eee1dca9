#pragma once

// A round face drawn live from a picture and its placement, as the cropper will export it,
// with the ember badge on its lower right edge when the face is large enough for one.
//
//   MVPlacedFace{.image = photo, .placement = placement, .size = 84,
//                .behind = MVColor::surface, .ember = mascot}

#include "agent/media/bitmap.hpp"
#include "agent/screens/profile/crop_math.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVPlacedFace {
  MarvaneMedia::SharedBitmap image{};  // none: the empty face
  Placement placement{};
  double size = 0;
  ui::Color behind = ui::Color::clear();
  ui::View ember{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
