#pragma once

// The dark stage on which a person places their photo behind a round window: dragged with the
// pointer, zoomed by a pinch or Ctrl with the wheel about the point it began at, every step
// clamped so the picture always covers the window. Outside the window the stage is shaded; a
// white ring marks it and a hint line sits at the bottom.
//
//   MVCropDarkroom{.image = photo, .circle = 280, .hint = "Drag to move, pinch to zoom",
//                  .placement = placementBinding}

#include <string>

#include "agent/media/bitmap.hpp"
#include "agent/screens/profile/crop_math.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVCropDarkroom {
  MarvaneMedia::SharedBitmap image{};  // none: gestures are clamped as for a 1 × 1 picture
  double circle = 280;                 // the window's diameter, points
  std::string hint{};                  // shown at the bottom; also what the stage is read as
  ui::Binding<Placement> placement;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
